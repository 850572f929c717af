/*
 * Byte scans over a range from begin up to end, which is not read itself. One function checks a
 * single multi-byte UTF-8 sequence byte by byte; the other two go through 16-byte blocks and
 * finish the last few bytes singly. They share no state, so calls may come in any order.
 */
#include "bytescan.h"

namespace jsonvelmora {

namespace {

bool inRange(char c, unsigned low, unsigned high)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= low && byte <= high;
}

}  // namespace

// Reads the lead byte at once, so begin must be before end.
std::size_t utf8SequenceLength(const char* begin, const char* end)
{
    // The ranges of well-formed sequences (The Unicode Standard, table 3-7):
    // no overlong forms, no surrogates, nothing past U+10FFFF.
    const auto lead = static_cast<unsigned char>(*begin);
    const auto available = static_cast<std::size_t>(end - begin);
    std::size_t length = 0;
    unsigned secondLow = 0x80;
    unsigned secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Only the second byte's range depends on the lead: E0 80 80 gives 0, since 80 is below
        // A0.
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    }
    // An ASCII byte or a stray continuation byte leaves length at 0. The length test must come
    // before begin[1] is read, which may lie at end.
    if (length == 0 || available < length || !inRange(begin[1], secondLow, secondHigh))
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!inRange(begin[i], 0x80, 0xBF))
            return 0;
    }
    return length;
}

const char* findLineBreak(const char* begin, const char* end)
{
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const char* at = begin;
    for (; end - at >= 16; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, lf), _mm_cmpeq_epi8(block, cr))));
        // Bit i stands for byte i of the block, so the lowest set bit is the earliest break.
        if (mask != 0)
            return at + std::countr_zero(mask);
    }
    while (at != end && *at != '\n' && *at != '\r')
        ++at;
    return at;
}

std::size_t countCharacters(const char* begin, const char* end)
{
    // Continuation bytes, 0x80 to 0xBF, are the signed bytes below -64.
    const __m128i belowLead = _mm_set1_epi8(-64);
    const __m128i zero = _mm_setzero_si128();
    std::size_t continuations = 0;
    const char* at = begin;
    while (end - at >= 16) {
        // Per-lane counts, summed before any can pass 255.
        __m128i counts = zero;
        for (int blocks = 0; blocks < 255 && end - at >= 16; ++blocks, at += 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            // A match compares as 0xFF, that is -1, so subtracting it adds one to its lane.
            counts = _mm_sub_epi8(counts, _mm_cmplt_epi8(block, belowLead));
        }
        // Gives two sums, one for each eight lanes, at most 8 * 255 = 2040 each.
        const __m128i sums = _mm_sad_epu8(counts, zero);
        continuations += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
                         static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
    }
    for (; at != end; ++at)
        continuations += (static_cast<unsigned char>(*at) & 0xC0) == 0x80;
    // The bytes C3 A9 count as 2 - 1 = 1 character.
    return static_cast<std::size_t>(end - begin) - continuations;
}

}  // namespace jsonvelmora
