// A command of the menus and tool bars runs so that what it throws is shown and the program goes
// on: the other windows keep their unsaved sets.
#pragma once

#include <functional>

class QWidget;

void wykonaj_chronione(QWidget* okno, const std::function<void()>& polecenie);
