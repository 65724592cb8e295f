#pragma once
// Dotted version numbers ("1.10.0"), compared part by part as numbers, so "1.10.0" is above
// "1.9.3". One to four non-negative decimal parts (major, minor, build, revision); any other text
// (a letter, a sign, an empty part, a space, a part above 2147483647) is not a version and
// Parse refuses it. A value type.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Version {
public:
    // How a part that one side lacks compares. The level-set check counts a missing part lower
    // than any present one ("1.2" < "1.2.0"); Zero treats it as 0 ("1.2" == "1.2.0").
    enum class MissingPart { LowerThanAny, Zero };

    static constexpr size_t kMaxParts = 4;

    static std::optional<Version> Parse(std::string_view text);
    // -1, 0 or 1.
    static int Compare(const Version& a, const Version& b, MissingPart missing = MissingPart::LowerThanAny);
    // nullopt when either text is not a version.
    static std::optional<int> CompareText(std::string_view a, std::string_view b,
                                          MissingPart missing = MissingPart::LowerThanAny);

    const std::vector<int32_t>& Parts() const { return parts_; }
    std::string ToString() const;

    friend bool operator==(const Version& a, const Version& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Version& a, const Version& b) {
        return Compare(a, b) <=> 0;
    }

private:
    std::vector<int32_t> parts_;
};

}  // namespace engine
