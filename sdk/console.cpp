/* console.cpp: the console's forms (post, object_post, object_warn, object_error) and the
 * host's remarks: the text formatted whole, whatever its length, then handed to the host. */
#include "sdk_host.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

/* Where a formatted line goes: the console, or the host's remarks. */
typedef void (*t_sink)(t_object *box, t_sdk_console kind, const char *text);

static void remark_sink(t_object *box, t_sdk_console kind, const char *text)
{
    (void)kind;
    sdk_host_remark(box, text);
}

/* Formats into a buffer on the stack, or one made for a longer text; a text that cannot be
 * formatted (or no room for it) is the format itself, so that the line is never lost. */
static void formatted(t_sink sink, t_object *box, t_sdk_console kind, const char *fmt,
                      va_list ap)
{
    if (!fmt)
        fmt = "";
    va_list again;
    va_copy(again, ap);
    char small[256];
    int n = vsnprintf(small, sizeof small, fmt, ap);
    if (n < 0) {
        sink(box, kind, fmt);
    } else if ((size_t)n < sizeof small) {
        sink(box, kind, small);
    } else {
        char *text = (char *)malloc((size_t)n + 1);
        if (text)
            vsnprintf(text, (size_t)n + 1, fmt, again);
        sink(box, kind, text ? text : fmt);
        free(text);
    }
    va_end(again);
}

static void console_line(t_object *box, t_sdk_console kind, const char *fmt, va_list ap)
{
    formatted(sdk_host_console, box, kind, fmt, ap);
}

void sdk_remark(t_object *box, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    formatted(remark_sink, box, SDK_CONSOLE_ERROR, fmt, ap);
    va_end(ap);
}

extern "C" {

void post(C74_CONST char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    console_line(NULL, SDK_CONSOLE_POST, fmt, ap);
    va_end(ap);
}

void object_post(t_object *x, C74_CONST char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    console_line(x, SDK_CONSOLE_POST, fmt, ap);
    va_end(ap);
}

void object_warn(t_object *x, C74_CONST char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    console_line(x, SDK_CONSOLE_WARN, fmt, ap);
    va_end(ap);
}

void object_error(t_object *x, C74_CONST char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    console_line(x, SDK_CONSOLE_ERROR, fmt, ap);
    va_end(ap);
}

}  // extern "C"
