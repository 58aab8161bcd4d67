// The names under which the two boards are loaded, shown, hidden and unloaded.
#pragma once

enum class BoardName { Coin, coin1 };
