#include "shared/qtplatform.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include <chrono>

void QtPlatform::messageBox(const QString &text, const QString &title)
{
    // Names typed by players end up in these texts: never read them as markup.
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString QtPlatform::inputBox(const QString &prompt, const QString &title)
{
    QInputDialog box;
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(QString());
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

void QtPlatform::beep()
{
    QApplication::beep();
}

void QtPlatform::reseedFromClock()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    m_generator.seed(static_cast<std::mt19937::result_type>(now));
}

double QtPlatform::nextFraction()
{
    // A 32-bit draw over 2^32 is always below 1, unlike some library distributions.
    return m_generator() / 4294967296.0;
}

void QtPlatform::endProgram()
{
    QCoreApplication::exit(0);
}
