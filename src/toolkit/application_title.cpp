/*
 * Keeps one title string for the whole program, empty until it is first set.
 */
#include "toolkit/application_title.h"

#include <utility>

namespace {

std::string& title() {
    static std::string current;
    return current;
}

}  // namespace

const std::string& ApplicationTitle() { return title(); }

void SetApplicationTitle(std::string text) { title() = std::move(text); }
