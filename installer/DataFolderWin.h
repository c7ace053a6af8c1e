// The Manager's data folder: the user's roaming application-data folder + "\Tovalin".
#pragma once

#include <string>

namespace corvane {

// Created when missing; empty when that fails, and every user of it then skips its file. UTF-8.
std::string DataFolder();

}  // namespace corvane
