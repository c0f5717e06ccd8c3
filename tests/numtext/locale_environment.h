#pragma once
// Tests that set the locale variables: each test gets them back as they were.
// The German locale, whose separator is ",", comes from the folder the test
// command builds it in (QUENLOR_TEST_LOCALES); run by hand, the tests compile
// it into a private folder, since the machine need not have one installed.

#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace numtext_test {

inline constexpr const char* kCommaLocale = "de_DE.UTF-8";

class LocaleEnvironment : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (const char* given = std::getenv("QUENLOR_TEST_LOCALES")) {
            folder_ = given;
            ownFolder_ = false;
            available_ = std::filesystem::exists(folder_ / kCommaLocale / "LC_NUMERIC");
            return;
        }
        folder_ = std::filesystem::temp_directory_path() / ("numtext-locales-" + std::to_string(::getpid()));
        ownFolder_ = true;
        std::filesystem::create_directories(folder_);
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + (folder_ / kCommaLocale).string() + "' >/dev/null 2>&1";
        available_ = std::system(command.c_str()) == 0;
    }

    static void TearDownTestSuite() {
        std::error_code ignored;
        if (ownFolder_) std::filesystem::remove_all(folder_, ignored);
    }

    void SetUp() override {
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG", "LOCPATH"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        setenv("LOCPATH", folder_.c_str(), 1);
        // The test command builds the locale first, so there a missing one is a failure.
        if (available_) return;
        if (!ownFolder_) FAIL() << kCommaLocale << " is not in " << folder_;
        GTEST_SKIP() << "localedef could not build " << kCommaLocale;
    }

    void TearDown() override {
        for (const auto& [name, value] : saved_) setOrUnset(name.c_str(), value ? value->c_str() : nullptr);
        setlocale(LC_ALL, "C");
    }

    static void setOrUnset(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

private:
    static inline std::filesystem::path folder_;
    static inline bool ownFolder_ = false;
    static inline bool available_ = false;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace numtext_test
