// The number routines on any text, and the round trip of a number through
// its written form. Input: 4 bytes of decimals (a signed number, little-
// endian) and 16 bytes no check reads any more (kept so that the kept inputs
// mean what they meant), then the text. Shorter inputs are all text, with 3
// decimals.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/numbers.h"

namespace {

template <typename T>
T Take(const std::uint8_t*& data, std::size_t& size) {
    T value{};
    std::memcpy(&value, data, sizeof value);
    data += sizeof value;
    size -= sizeof value;
    return value;
}

void Check(bool ok) {
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int32_t decimals = 3;
    if (size >= 20) {
        decimals = Take<std::int32_t>(data, size);
        Take<std::uint64_t>(data, size);
        Take<std::uint64_t>(data, size);
    }
    std::string_view text(reinterpret_cast<const char*>(data), size);

    // A number read is a number scanned, and its digits are the text's.
    if (quiltmark::ParseNumber(text).ok) {
        const std::optional<quiltmark::TypedNumber> scanned = quiltmark::ScanTypedNumber(text);
        Check(scanned.has_value());
        Check(scanned->integerDigits.size() + scanned->fractionDigits.size() + scanned->exponentDigits.size() <=
              std::min<std::size_t>(text.size(), 255));
    }
    Check(quiltmark::NormaliseDecimalSeparator(text, ',').size() == text.size());

    // A whole number reads as the same number as a general one (which looks
    // at the first 255 characters only).
    auto whole = quiltmark::ParseWholeNumber(text);
    if (whole && text.size() <= 255) {
        quiltmark::ParsedNumber general = quiltmark::ParseNumber(text);
        Check(general.ok && general.value == *whole);
    }

    quiltmark::ParsedNumber number = quiltmark::ParseNumber(text);
    Check(number.ok || number.value == 0);
    (void)quiltmark::RoundHalfUp(number.value);
    (void)quiltmark::SafeTan(number.value);

    // Any decimal count is taken; the text has as many decimals as the count
    // brought into 0 to kMaxDecimals.
    const int kept = std::clamp<std::int32_t>(decimals, 0, quiltmark::kMaxDecimals);
    const std::string written = quiltmark::FormatNumber(number.value, decimals);
    if (!std::isfinite(number.value))
        return 0;
    const std::size_t point = written.find('.');
    Check(kept == 0 ? point == std::string::npos : written.size() - point - 1 == std::size_t(kept));

    // The written text reads back within half a unit of its last decimal;
    // where a double holds all of its digits, writing that again gives the
    // same text.
    if (written.size() > 255)
        return 0;
    quiltmark::ParsedNumber back = quiltmark::ParseNumber(written);
    Check(back.ok);
    const double unit = std::pow(10.0, -kept);
    const double value = number.value;
    // Below 10 the digits are first rounded to 17 decimals.
    Check(std::fabs(back.value - value) <= std::max(unit, 1e-17) / 2 + std::fabs(value) * 1e-15 + 1e-300);
    if (std::fabs(value) / unit < 1e14)
        Check(quiltmark::FormatNumber(back.value, kept) == written);
    return 0;
}
