/* atom_reader.cpp: atoms read from text, as a message box reads them and as the SDK reads an
 * attribute-attribute's text: longs, floats (with a point or an exponent), symbols and
 * "quoted symbols" ("" is the empty symbol); a comma, alone or ending an atom, ends a message,
 * and so may a semicolon. */
#include "sdk_host.h"

#include <stdlib.h>
#include <string.h>

static int is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

static int is_digit(char c)
{
    return c >= '0' && c <= '9';
}

/* [+-]? digits, nothing else. */
static int is_long_text(const char *s, size_t n)
{
    size_t i = n > 0 && (s[0] == '+' || s[0] == '-') ? 1 : 0;
    if (i >= n)
        return 0;
    for (; i < n; i++)
        if (!is_digit(s[i]))
            return 0;
    return 1;
}

/* [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)?, with a '.' or an exponent. */
static int is_float_text(const char *s, size_t n)
{
    size_t i = 0, int_digits = 0, frac_digits = 0;
    int dot = 0, exponent = 0;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    while (i < n && is_digit(s[i])) {
        ++i;
        ++int_digits;
    }
    if (i < n && s[i] == '.') {
        dot = 1;
        ++i;
        while (i < n && is_digit(s[i])) {
            ++i;
            ++frac_digits;
        }
    }
    if (int_digits + frac_digits == 0)
        return 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        size_t exp_digits = 0;
        exponent = 1;
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        while (i < n && is_digit(s[i])) {
            ++i;
            ++exp_digits;
        }
        if (!exp_digits)
            return 0;
    }
    return i == n && (dot || exponent);
}

/* The atom of a word: a long (saturating at the ends), a float (overflow is inf, as typed), or
 * a symbol; a quoted word is always a symbol. The word is copied for the conversions, which
 * read up to a 0. */
static int word_atom(const char *w, size_t n, int quoted, t_atom *out)
{
    char small[64];
    char *text = n < sizeof small ? small : (char *)malloc(n + 1);
    if (!text)
        return 0;
    memcpy(text, w, n);
    text[n] = 0;
    if (!quoted && is_long_text(text, n))
        atom_setlong(out, (t_atom_long)strtoll(text, NULL, 10));
    else if (!quoted && is_float_text(text, n))
        atom_setfloat(out, strtod(text, NULL));
    else
        atom_setsym(out, gensym(text));
    if (text != small)
        free(text);
    return 1;
}

t_sdk_read sdk_read_atoms(const char *text, size_t n, int semicolons, t_sdk_atom_fn atom,
                          t_sdk_end_fn end, void *context)
{
    const char *p = text ? text : "";
    const char *stop = text ? text + n : p;
    while (p < stop) {
        char c = *p;
        if (is_blank(c)) {
            ++p;
            continue;
        }
        if (c == ',' || (semicolons && c == ';')) {
            end(context, c);
            ++p;
            continue;
        }
        t_atom a;
        if (c == '"') {
            const char *close = (const char *)memchr(p + 1, '"', (size_t)(stop - p - 1));
            if (!close)
                return SDK_READ_UNTERMINATED;
            if (!word_atom(p + 1, (size_t)(close - p - 1), 1, &a))
                return SDK_READ_NO_MEMORY;
            p = close + 1;
        } else {
            const char *start = p;
            while (p < stop && !is_blank(*p) && *p != ',' && !(semicolons && *p == ';')
                   && *p != '"')
                ++p;
            if (!word_atom(start, (size_t)(p - start), 0, &a))
                return SDK_READ_NO_MEMORY;
        }
        atom(context, &a);
    }
    return SDK_READ_DONE;
}
