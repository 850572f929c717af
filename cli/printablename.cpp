/*
 * Copies a text byte by byte with its control characters turned into visible escapes, so that the
 * line feed sayLine adds is the only raw one.
 */
#include "printablename.h"

#include <ostream>

namespace jsonvelmora {

namespace {

void appendHex(unsigned char c, std::string& out)
{
    static const char* const hex = "0123456789ABCDEF";
    out += "\\x";
    out += hex[c >> 4];
    out += hex[c & 15];
}

}  // namespace

std::string printableName(std::string_view name)
{
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // The length is checked before the next byte is read, so a lone 0xC2 at the end is copied
        // unchanged.
        const bool c1 = c == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(name[i + 1]) <= 0x9F;
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            appendHex(c, out);
        } else if (c1) {
            appendHex(c, out);
            // The increment consumes the second byte as well: C2 9B becomes \xC2\x9B, and the loop
            // does not meet 9B again.
            appendHex(static_cast<unsigned char>(name[++i]), out);
        } else {
            out += name[i];
        }
    }
    return out;
}

void sayLine(std::ostream& err, std::string_view message)
{
    err << printableName(message) << '\n';
}

}  // namespace jsonvelmora
