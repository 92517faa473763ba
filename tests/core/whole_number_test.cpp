#include "core/whole_number.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
    const char* text;
    std::optional<std::int32_t> expected;
};

const NumberCase kNumberCases[] = {
    {"1", 1},
    {"300", 300},
    {"0", 0},
    {"-5", -5},
    {"+7", 7},
    {"007", 7},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"", std::nullopt},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {"abc", std::nullopt},
    {"12a", std::nullopt},
    {" 12", std::nullopt},
    {"12 ", std::nullopt},
    {"--1", std::nullopt},
    {"$10", std::nullopt},
    {"0x10", std::nullopt},
};

TEST(ParseWholeNumber, ReadsSignedDecimalsWithinThe32BitRange) {
    for (const auto& c : kNumberCases)
        EXPECT_EQ(ParseWholeNumber(c.text), c.expected) << "text: \"" << c.text << '"';
}

} // namespace
