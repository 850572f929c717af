#include "templatefill.h"

std::string FillTemplate(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    std::size_t size = pattern.size();
    for (std::string_view argument : arguments)
        size += argument.size();
    text.reserve(size);

    const std::string_view* next = arguments.begin();
    std::size_t from = 0;
    for (std::size_t at = pattern.find("%s"); at != std::string_view::npos && next != arguments.end();
         at = pattern.find("%s", from)) {
        text.append(pattern, from, at - from);
        text.append(*next++);
        from = at + 2;
    }
    text.append(pattern, from);
    return text;
}
