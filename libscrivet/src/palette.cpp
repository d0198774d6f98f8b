// The look of drawn characters: the font image and the 16 colours, handed to every used
// back end that draws its own characters. Back ends without the slots keep their look.
#include "libscrivet.h"

void set_faketerm_font_file(const char *file)
{
    hooks_call_every(hook_audience::every, &scrivet_hooks::set_faketerm_font_file, file);
}

void scrivet_set_palette16(const scrivet_palette16 *p)
{
    if (p != nullptr)
        hooks_call_every(hook_audience::every, &scrivet_hooks::setpalette16, p);
}

void scrivet_reset_palette16()
{
    hooks_call_every(hook_audience::every, &scrivet_hooks::resetpalette16);
}
