#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace test_support {

// Names a parameterised test's cases after their printed value (their PrintTo), made a valid test
// name: "-0.5" becomes "m0_5", anything else but letters and digits becomes '_'.
struct ReadableParamName {
    template <typename T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const {
        std::string name;
        for (char ch : ::testing::PrintToString(info.param)) {
            if (std::isalnum(static_cast<unsigned char>(ch)))
                name += ch;
            else if (ch == '-')
                name += 'm';
            else if (name.empty() || name.back() != '_')
                name += '_';
        }
        return name.empty() ? std::to_string(info.index) : name;
    }
};

}  // namespace test_support
