/* pd_picture.cpp: the box's picture on Pd's canvas, a Tk photo. The object paints the whole
 * box into a cairo picture; the photo is handed only the parts that differ from the picture
 * it holds, each as a PNG of stored (not compressed) data, which costs Pd's thread a copy
 * of the pixels rather than a compression of them: Pd's thread also runs the audio. */
#include "pd_internal.h"

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

/* The parts compared: bands of BAND_ROWS rows, in tiles of TILE_COLUMNS pixels. */
#define BAND_ROWS 16
#define TILE_COLUMNS 32

/* PNG's CRC, eight bytes a step (each table the one before shifted by a byte). */
static uint32_t g_crc_table[8][256];

static void crc_table_make(void)
{
    if (g_crc_table[0][1])
        return;
    for (uint32_t n = 0; n < 256; n++) {
        uint32_t c = n;
        for (int k = 0; k < 8; k++)
            c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        g_crc_table[0][n] = c;
    }
    for (int t = 1; t < 8; t++)
        for (uint32_t n = 0; n < 256; n++)
            g_crc_table[t][n] =
                (g_crc_table[t - 1][n] >> 8) ^ g_crc_table[0][g_crc_table[t - 1][n] & 255];
}

static uint32_t crc_add(uint32_t crc, const unsigned char *p, size_t n)
{
    const uint32_t(*t)[256] = g_crc_table;
    for (; n >= 8; n -= 8, p += 8) {
        uint32_t lo = crc ^ ((uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 |
                             (uint32_t)p[3] << 24);
        uint32_t hi = (uint32_t)p[4] | (uint32_t)p[5] << 8 | (uint32_t)p[6] << 16 |
                      (uint32_t)p[7] << 24;
        crc = t[7][lo & 255] ^ t[6][(lo >> 8) & 255] ^ t[5][(lo >> 16) & 255] ^ t[4][lo >> 24] ^
              t[3][hi & 255] ^ t[2][(hi >> 8) & 255] ^ t[1][(hi >> 16) & 255] ^ t[0][hi >> 24];
    }
    for (; n > 0; n--, p++)
        crc = t[0][(crc ^ *p) & 255] ^ (crc >> 8);
    return crc;
}

static unsigned char *put_be32(unsigned char *o, uint32_t v)
{
    o[0] = (unsigned char)(v >> 24);
    o[1] = (unsigned char)(v >> 16);
    o[2] = (unsigned char)(v >> 8);
    o[3] = (unsigned char)v;
    return o + 4;
}

/* Closes the chunk whose length field starts at `chunk` and whose data ends at `end`. */
static unsigned char *chunk_end(unsigned char *chunk, unsigned char *end)
{
    put_be32(chunk, (uint32_t)(end - chunk - 8));
    return put_be32(end, crc_add(0xffffffffu, chunk + 4, (size_t)(end - chunk - 4)) ^ 0xffffffffu);
}

/* One pixel of cairo's (premultiplied, native order) as PNG's RGBA. */
static unsigned char *put_rgba(unsigned char *o, uint32_t v)
{
    unsigned a = v >> 24, r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
    if (a != 255 && a != 0) {
        r = (r * 255 + a / 2) / a;
        g = (g * 255 + a / 2) / a;
        b = (b * 255 + a / 2) / a;
    }
    o[0] = (unsigned char)r;
    o[1] = (unsigned char)g;
    o[2] = (unsigned char)b;
    o[3] = (unsigned char)a;
    return o + 4;
}

/* The zlib stream of stored blocks being written, and its checksum. */
typedef struct _stored {
    unsigned char *o;
    size_t left;                /* bytes still to come */
    size_t in_block;            /* bytes still to come in the block begun */
    uint32_t s1, s2;
} t_stored;

static void adler_add(t_stored *z, const unsigned char *p, size_t n)
{
    while (n > 0) {
        /* 5552 bytes at most between reductions keep the sums within 32 bits */
        size_t k = n < 5552 ? n : 5552;
        n -= k;
        while (k--) {
            z->s1 += *p++;
            z->s2 += z->s1;
        }
        z->s1 %= 65521;
        z->s2 %= 65521;
    }
}

static void stored_add(t_stored *z, const unsigned char *p, size_t n)
{
    adler_add(z, p, n);
    while (n > 0) {
        if (z->in_block == 0) {
            size_t len = z->left < 65535 ? z->left : 65535;
            *z->o++ = z->left == len ? 1 : 0;
            *z->o++ = (unsigned char)len;
            *z->o++ = (unsigned char)(len >> 8);
            *z->o++ = (unsigned char)~len;
            *z->o++ = (unsigned char)(~len >> 8);
            z->in_block = len;
        }
        size_t k = n < z->in_block ? n : z->in_block;
        memcpy(z->o, p, k);
        z->o += k;
        p += k;
        n -= k;
        z->in_block -= k;
        z->left -= k;
    }
}

/* The w x h pixels from (x, y) of the picture as a PNG whose data is stored in deflate's
 * blocks of at most 65,535 bytes, length bytes of the size allocated; none when its memory
 * cannot be had. */
static unsigned char *png_of(cairo_surface_t *s, int x, int y, int w, int h, size_t *size,
                             size_t *length)
{
    crc_table_make();
    const unsigned char *data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    size_t row_size = 1 + 4 * (size_t)w;
    size_t raw = (size_t)h * row_size;
    size_t blocks = raw / 65535 + 1;
    size_t zlib = 2 + raw + 5 * blocks + 4;
    *size = 8 + (12 + 13) + (12 + zlib) + 12;
    unsigned char *png = (unsigned char *)getbytes(*size);
    unsigned char *row = (unsigned char *)getbytes(row_size);
    if (!png || !row) {
        if (png)
            freebytes(png, *size);
        if (row)
            freebytes(row, row_size);
        return NULL;
    }
    static const unsigned char signature[8] = { 137, 80, 78, 71, 13, 10, 26, 10 };
    memcpy(png, signature, 8);
    unsigned char *o = png + 8, *chunk = o;
    o = put_be32(o, 0);
    memcpy(o, "IHDR", 4);
    o = put_be32(put_be32(o + 4, (uint32_t)w), (uint32_t)h);
    *o++ = 8;       /* bits a sample */
    *o++ = 6;       /* RGBA */
    *o++ = 0;
    *o++ = 0;
    *o++ = 0;
    o = chunk_end(chunk, o);
    chunk = o;
    o = put_be32(o, 0);
    memcpy(o, "IDAT", 4);
    o += 4;
    *o++ = 0x78;
    *o++ = 0x01;
    t_stored z = { o, raw, 0, 1, 0 };
    for (int r = 0; r < h; r++) {
        const uint32_t *pixels = (const uint32_t *)(data + (size_t)(y + r) * stride) + x;
        row[0] = 0;     /* no filter */
        for (int i = 0; i < w; i++)
            put_rgba(row + 1 + 4 * (size_t)i, pixels[i]);
        stored_add(&z, row, row_size);
    }
    o = put_be32(z.o, z.s2 << 16 | z.s1);
    o = chunk_end(chunk, o);
    chunk = o;
    o = put_be32(o, 0);
    memcpy(o, "IEND", 4);
    o = chunk_end(chunk, o + 4);
    *length = (size_t)(o - png);
    freebytes(row, row_size);
    return png;
}

static char *base64(const unsigned char *in, size_t n, size_t *out_size)
{
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    size_t size = (n + 2) / 3 * 4 + 1;
    char *out = (char *)getbytes(size);
    if (!out)
        return NULL;
    size_t o = 0;
    for (size_t i = 0; i < n; i += 3) {
        unsigned v = (unsigned)in[i] << 16 | (i + 1 < n ? (unsigned)in[i + 1] << 8 : 0)
                     | (i + 2 < n ? in[i + 2] : 0);
        out[o++] = digits[v >> 18 & 63];
        out[o++] = digits[v >> 12 & 63];
        out[o++] = i + 1 < n ? digits[v >> 6 & 63] : '=';
        out[o++] = i + 2 < n ? digits[v & 63] : '=';
    }
    out[o] = 0;
    *out_size = size;
    return out;
}

/* Hands the photo the w x h pixels from (x, y); the whole photo, sized anew, when whole. */
static void send_part(t_pd_box *b, cairo_surface_t *s, int x, int y, int w, int h, int whole)
{
    size_t png_size = 0, png_length = 0, text_size = 0;
    unsigned char *png = png_of(s, x, y, w, h, &png_size, &png_length);
    char *text = png ? base64(png, png_length, &text_size) : NULL;
    unsigned long id = (unsigned long)b->object;
    if (text && whole)
        sys_vgui("qurvel_picture%lx configure -width %d -height %d -format png -data {%s}\n",
                 id, w, h, text);
    else if (text)
        sys_vgui("qurvel_picture%lx put {%s} -format png -to %d %d\n", id, text, x, y);
    if (text)
        freebytes(text, text_size);
    if (png)
        freebytes(png, png_size);
}

static int tile_differs(cairo_surface_t *a, cairo_surface_t *b, int x, int y, int w, int h)
{
    const unsigned char *pa = cairo_image_surface_get_data(a), *pb = cairo_image_surface_get_data(b);
    int stride = cairo_image_surface_get_stride(a);
    for (int r = y; r < y + h; r++)
        if (memcmp(pa + (size_t)r * stride + 4 * (size_t)x, pb + (size_t)r * stride + 4 * (size_t)x,
                   4 * (size_t)w))
            return 1;
    return 0;
}

/* The parts of now that differ from was (of one size), each run of differing tiles of a
 * band one part. */
static void send_changes(t_pd_box *b, cairo_surface_t *was, cairo_surface_t *now)
{
    int w = cairo_image_surface_get_width(now), h = cairo_image_surface_get_height(now);
    for (int y = 0; y < h; y += BAND_ROWS) {
        int rows = h - y < BAND_ROWS ? h - y : BAND_ROWS;
        int from = -1;
        for (int x = 0; x < w; x += TILE_COLUMNS) {
            int cols = w - x < TILE_COLUMNS ? w - x : TILE_COLUMNS;
            int differs = tile_differs(was, now, x, y, cols, rows);
            if (differs && from < 0)
                from = x;
            if (!differs && from >= 0) {
                send_part(b, now, from, y, x - from, rows, 0);
                from = -1;
            }
        }
        if (from >= 0)
            send_part(b, now, from, y, w - from, rows, 0);
    }
}

/* The most rectangles the box names for a paint of a part of it. */
#define CHANGES 16

/* Paints the parts of the picture the photo holds that the box says change, over it, and
 * hands the photo those parts; 0 when the box cannot say (then it is painted whole). */
static int show_changes(t_pd_box *b, cairo_surface_t *shown, int z)
{
    double rects[CHANGES][4];
    int n = sdk_box_paint_changes(b->object, &rects[0][0], CHANGES);
    if (n < 0)
        return 0;
    int pw = cairo_image_surface_get_width(shown), ph = cairo_image_surface_get_height(shown);
    int parts[CHANGES][4], count = 0;
    for (int i = 0; i < n; i++) {
        /* whole pixels of the photo, so that the clip's edges blend nothing */
        int x0 = (int)floor(rects[i][0] * z), y0 = (int)floor(rects[i][1] * z);
        int x1 = (int)ceil((rects[i][0] + rects[i][2]) * z);
        int y1 = (int)ceil((rects[i][1] + rects[i][3]) * z);
        x0 = x0 < 0 ? 0 : x0;
        y0 = y0 < 0 ? 0 : y0;
        x1 = x1 > pw ? pw : x1;
        y1 = y1 > ph ? ph : y1;
        if (x0 >= x1 || y0 >= y1)
            continue;
        int same = 0;
        for (int k = 0; k < count && !same; k++)
            same = parts[k][0] == x0 && parts[k][1] == y0 && parts[k][2] == x1 && parts[k][3] == y1;
        if (same)
            continue;
        parts[count][0] = x0;
        parts[count][1] = y0;
        parts[count][2] = x1;
        parts[count][3] = y1;
        count++;
    }
    if (count == 0)
        return 1;
    cairo_t *cr = cairo_create(shown);
    for (int i = 0; i < count; i++)
        cairo_rectangle(cr, parts[i][0], parts[i][1], parts[i][2] - parts[i][0],
                        parts[i][3] - parts[i][1]);
    cairo_clip(cr);
    cairo_scale(cr, z, z);
    sdk_box_paint(b->object, cr);
    cairo_destroy(cr);
    cairo_surface_flush(shown);
    for (int i = 0; i < count; i++)
        send_part(b, shown, parts[i][0], parts[i][1], parts[i][2] - parts[i][0],
                  parts[i][3] - parts[i][1], 0);
    return 1;
}

void picture_show(t_pd_box *b)
{
    double w, h;
    sdk_box_size(b->object, &w, &h);
    int z = b->glist ? glist_getzoom(b->glist) : 1;
    int pw = (int)lround(w * z), ph = (int)lround(h * z);
    if (pw <= 0 || ph <= 0)
        return;
    cairo_surface_t *shown = (cairo_surface_t *)b->shown;
    if (shown && cairo_image_surface_get_width(shown) == pw &&
        cairo_image_surface_get_height(shown) == ph && show_changes(b, shown, z))
        return;
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return;
    }
    cairo_t *cr = cairo_create(surface);
    cairo_scale(cr, z, z);
    sdk_box_paint(b->object, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_t *was = (cairo_surface_t *)b->shown;
    if (was && cairo_image_surface_get_width(was) == pw && cairo_image_surface_get_height(was) == ph)
        send_changes(b, was, surface);
    else
        send_part(b, surface, 0, 0, pw, ph, 1);
    if (was)
        cairo_surface_destroy(was);
    b->shown = surface;
}

void picture_forget(t_pd_box *b)
{
    if (b->shown)
        cairo_surface_destroy((cairo_surface_t *)b->shown);
    b->shown = NULL;
}
