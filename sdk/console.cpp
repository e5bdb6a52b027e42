/* console.cpp: the console's forms (post, object_post, object_warn, object_error), the host's
 * remarks and attribute-attributes given in printf's form: the text formatted whole, whatever
 * its length, then handed on. */
#include "sdk_host.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

/* Where a formatted text goes, with what it is for. */
typedef struct _line {
    t_object *box;
    t_sdk_console kind;
} t_line;

static void console_sink(void *context, const char *text)
{
    t_line *l = (t_line *)context;
    sdk_host_console(l->box, l->kind, text);
}

static void remark_sink(void *context, const char *text)
{
    sdk_host_remark((t_object *)context, text);
}

/* Formats into a buffer on the stack, or one made for a longer text; a text that cannot be
 * formatted (or no room for it) is the format itself, so that the text is never lost. */
static void formatted(void (*sink)(void *, const char *), void *context, const char *fmt,
                      va_list ap)
{
    if (!fmt)
        fmt = "";
    va_list again;
    va_copy(again, ap);
    char small[256];
    int n = vsnprintf(small, sizeof small, fmt, ap);
    if (n < 0) {
        sink(context, fmt);
    } else if ((size_t)n < sizeof small) {
        sink(context, small);
    } else {
        char *text = (char *)malloc((size_t)n + 1);
        if (text)
            vsnprintf(text, (size_t)n + 1, fmt, again);
        sink(context, text ? text : fmt);
        free(text);
    }
    va_end(again);
}

static void console_line(t_object *box, t_sdk_console kind, const char *fmt, va_list ap)
{
    t_line line = { box, kind };
    formatted(console_sink, &line, fmt, ap);
}

void sdk_remark(t_object *box, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    formatted(remark_sink, box, fmt, ap);
    va_end(ap);
}

/* An attribute-attribute given in printf's form is the same given as text. */
typedef struct _attr_attr {
    t_class *c;
    const char *attrname, *attrname2;
    t_symbol *type;
    long flags;
    t_max_err result;
} t_attr_attr;

static void attr_attr_sink(void *context, const char *text)
{
    t_attr_attr *a = (t_attr_attr *)context;
    a->result = class_attr_addattr_parse(a->c, a->attrname, a->attrname2, a->type, a->flags, text);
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

t_max_err class_attr_addattr_format(t_class *c, C74_CONST char *attrname,
                                    C74_CONST char *attrname2, C74_CONST t_symbol *type,
                                    long flags, C74_CONST char *fmt, ...)
{
    t_attr_attr a = { c, attrname, attrname2, (t_symbol *)type, flags, MAX_ERR_GENERIC };
    va_list ap;
    va_start(ap, fmt);
    formatted(attr_attr_sink, &a, fmt, ap);
    va_end(ap);
    return a.result;
}

}  // extern "C"
