// The one place that knows every form of the game: it makes the two boards, each
// anew at every load, and the menu form at the first popup, and keeps them by name.
#pragma once

#include "shared/forms.h"

#include <array>
#include <memory>

class PictureCache;
class frmmenu;

class FormRegistry : public Forms
{
public:
    FormRegistry(Platform &platform, PictureCache &pictures);
    ~FormRegistry() override;
    FormRegistry(const FormRegistry &) = delete;
    FormRegistry &operator=(const FormRegistry &) = delete;

    void Load(BoardName name) override;
    void Show(BoardName name) override;
    void Hide(BoardName name) override;
    void Unload(BoardName name) override;
    void End() override;
    QMenu *fileMenu(BoardName name) override;
    Platform &platform() const override { return m_platform; }

    // The board loaded under that name, or none.
    Board *board(BoardName name) const;
    frmmenu &menuForm();

private:
    Board *make(BoardName name);
    Board *&slot(BoardName name) { return m_boards[static_cast<int>(name)]; }

    Platform &m_platform;
    PictureCache &m_pictures;
    std::array<Board *, 2> m_boards {};
    std::unique_ptr<frmmenu> m_menuForm;
};
