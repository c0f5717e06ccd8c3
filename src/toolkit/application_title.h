#pragma once
// The application title: the caption of the failure report and of the plain
// message box. The application object sets it; the boxes below it read it.

#include <string>

const std::string& ApplicationTitle();
void SetApplicationTitle(std::string title);
