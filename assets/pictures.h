// The pictures in drawn/, compiled into the program by CMakeLists.txt.
#pragma once

#include "toolkit/layout.h"

namespace assets {

extern const toolkit::Picture task1, task2, task3, task4, task5, task6;
extern const toolkit::Picture task7, task8, task9, task10, figure74, figure75;

}  // namespace assets
