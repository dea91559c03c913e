// A line of text that a check makes, which lasts as long as the check's
// process: a check's words reach the checker once it has returned.  (Made
// without std::string, whose header slows the compiling of a check.)
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace check {

class Line {
public:
    Line &add(std::string_view part)
    {
        for (const char letter : part) {
            if (length_ + 1 < text_.size()) {
                text_.at(length_++) = letter;
            }
        }
        text_.at(length_) = '\0';
        return *this;
    }
    Line &add(int value)
    {
        std::array<char, 12> digits{};
        std::size_t count = 0;
        for (unsigned magnitude = value < 0 ? 0U - static_cast<unsigned>(value)
                                            : static_cast<unsigned>(value);
             count == 0 || magnitude > 0; magnitude /= 10) {
            digits.at(count++) = static_cast<char>('0' + magnitude % 10);
        }
        if (value < 0) {
            digits.at(count++) = '-';
        }
        while (count > 0) {
            add(std::string_view(&digits.at(--count), 1));
        }
        return *this;
    }
    const char *text() const { return text_.data(); }

private:
    std::array<char, 512> text_{};
    std::size_t length_ = 0;
};

} // namespace check
