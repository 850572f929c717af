/*
 * Reaches the code options through the member pointers in kCodeOptions, so a new entry needs no
 * change here.
 */
#include "codeoptions.h"

namespace jsonvelmora {

CodeFormats defaultCodeFormats()
{
    CodeFormats formats;
    for (const CodeOption& option : kCodeOptions)
        formats.*option.member = option.byDefault;
    return formats;
}

bool sameHazardOptions(const CodeFormats& a, const CodeFormats& b)
{
    for (const CodeOption& option : kCodeOptions) {
        // A differing modern still gives true, a differing nullSafe gives false.
        if (option.changesHazards && a.*option.member != b.*option.member)
            return false;
    }
    return true;
}

}  // namespace jsonvelmora
