/*
 * Fills each line with as many words as fit, counting bytes from lineStart, with prefix and indent
 * included.
 */
#include "textwrap.h"

#include <algorithm>

namespace jsonvelmora {

std::string wrapText(std::string_view prefix, std::string_view text, std::size_t width, std::string_view indent)
{
    std::string wrapped(prefix);
    std::size_t lineStart = 0;
    bool lineHasWord = false;
    std::size_t at = 0;
    while (true) {
        const std::size_t wordStart = text.find_first_not_of(' ', at);
        if (wordStart == std::string_view::npos)
            break;
        const std::size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
        const std::string_view word = text.substr(wordStart, wordEnd - wordStart);
        // The 1 is the joining blank: at width 10, a line of 6 takes a word of 3 but not one of 4.
        // A line without a word never breaks, so an overlong word leaves no empty line before it.
        if (lineHasWord && wrapped.size() - lineStart + 1 + word.size() > width) {
            wrapped += '\n';
            lineStart = wrapped.size();
            wrapped += indent;
            lineHasWord = false;
        }
        if (lineHasWord)
            wrapped += ' ';
        wrapped += word;
        lineHasWord = true;
        at = wordEnd;
    }
    return wrapped;
}

}  // namespace jsonvelmora
