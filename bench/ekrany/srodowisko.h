// What the screen benchmarks share: the program's main window, made once by the benchmarks' main.
#pragma once

class TfrMain;

TfrMain* okno_glowne();
