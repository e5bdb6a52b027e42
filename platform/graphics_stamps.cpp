// graphics_stamps.cpp: small ovals drawn by stamping a coverage image into the picture.
//
// A box draws a small circle at every point it shows, thousands a frame; cairo would build,
// flatten and scan-convert each of them. The coverage of one such oval, filled or stroked at a
// given width, depends only on where its centre falls inside a pixel, so it is rendered once
// by cairo per sixteenth-pixel offset (the centre then moves by 1/32 pixel at most) and kept;
// each stamp is a blend of that coverage in the figure's colour, done as cairo's compositor
// does it (premultiplied colour rounded through 16 bits, 8-bit coverage, "over").
//
// The images are kept per thread, so that painting needs no lock; they go with the thread.
#include "graphics_figures.h"

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace host {

namespace {

const int STEPS = 16;                 // offsets per pixel on each axis
const double MAX_SIDE = 32;           // larger ovals are left to cairo
const double MAX_WIDTH = 8;           // and so are wider rings
const size_t MAX_SETS = 32;           // kinds of oval kept at once per thread

struct t_rectpx {
    int x0, y0, x1, y1;               // pixels x0 <= x < x1, y0 <= y < y1
};

// One kind of oval: its size and how it is drawn, with its coverage at every offset.
struct t_stampset {
    double w, h;                      // as the oval was given
    double width;                     // the stroke's width, or -1 for a fill
    int size;                         // each image is size x size, its centre at (mid, mid)
    int mid;                          // plus the offset
    std::unique_ptr<uint8_t[]> made;  // STEPS * STEPS flags
    std::unique_ptr<uint8_t[]> cover; // STEPS * STEPS images, size * size bytes each
    std::unique_ptr<uint8_t[]> spans; // per image and row: first covered column, and past last
};

thread_local std::vector<std::unique_ptr<t_stampset>> t_sets;

// The kind's set, made (without images yet) when new; none when the thread keeps too many
// kinds already or the memory cannot be had.
t_stampset *set_find(double w, double h, double width)
{
    for (std::unique_ptr<t_stampset> &s : t_sets)
        if (s->w == w && s->h == h && s->width == width)
            return s.get();
    if (t_sets.size() >= MAX_SETS)
        return nullptr;
    std::unique_ptr<t_stampset> s(new (std::nothrow) t_stampset);
    if (!s)
        return nullptr;
    s->w = w;
    s->h = h;
    s->width = width;
    double reach = std::fmax(std::fabs(w), std::fabs(h)) / 2 + (width > 0 ? width / 2 : 0);
    s->mid = (int)std::ceil(reach) + 1;
    s->size = 2 * s->mid + 1;
    size_t n = (size_t)STEPS * STEPS;
    s->made.reset(new (std::nothrow) uint8_t[n]());
    s->cover.reset(new (std::nothrow) uint8_t[n * s->size * s->size]);
    s->spans.reset(new (std::nothrow) uint8_t[n * s->size * 2]);
    if (!s->made || !s->cover || !s->spans)
        return nullptr;
    t_sets.push_back(std::move(s));
    return t_sets.back().get();
}

// The coverage image for offset (qx, qy) sixteenths, rendered on first use; none when cairo
// cannot make the image.
const uint8_t *set_cover(t_stampset *s, int qx, int qy)
{
    int k = qy * STEPS + qx;
    uint8_t *img = s->cover.get() + (size_t)k * s->size * s->size;
    if (s->made[k])
        return img;
    cairo_surface_t *a8 = cairo_image_surface_create(CAIRO_FORMAT_A8, s->size, s->size);
    cairo_t *cr = cairo_create(a8);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr);
        cairo_surface_destroy(a8);
        return nullptr;
    }
    // as the paint draws every figure (graphics.cpp: paint_with)
    cairo_set_tolerance(cr, 0.25);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    double cx = s->mid + (double)qx / STEPS, cy = s->mid + (double)qy / STEPS;
    oval_to_cairo(cr, cx - s->w / 2, cy - s->h / 2, s->w, s->h);
    if (s->width < 0) {
        cairo_fill(cr);
    } else {
        cairo_set_line_width(cr, s->width);
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(a8);
    const uint8_t *data = cairo_image_surface_get_data(a8);
    int stride = cairo_image_surface_get_stride(a8);
    uint8_t *span = s->spans.get() + (size_t)k * s->size * 2;
    for (int y = 0; y < s->size; y++) {
        uint8_t *row = img + (size_t)y * s->size;
        std::memcpy(row, data + (size_t)y * stride, (size_t)s->size);
        int first = 0, end = s->size;
        while (first < end && !row[first])
            first++;
        while (end > first && !row[end - 1])
            end--;
        span[2 * y] = (uint8_t)first;
        span[2 * y + 1] = (uint8_t)end;
    }
    cairo_surface_destroy(a8);
    s->made[k] = 1;
    return img;
}

// The four channels of x times a / 255, each rounded as the compositor rounds, two channels
// at a time.
inline uint32_t pixel_in(uint32_t x, uint32_t a)
{
    uint32_t lo = (x & 0xff00ff) * a + 0x800080;
    lo = (((lo >> 8) & 0xff00ff) + lo) >> 8 & 0xff00ff;
    uint32_t hi = ((x >> 8) & 0xff00ff) * a + 0x800080;
    hi = (((hi >> 8) & 0xff00ff) + hi) & 0xff00ff00;
    return hi | lo;
}

// s over d: d * (255 - alpha of s) / 255 + s, each channel held at 255.
inline uint32_t pixel_over(uint32_t s, uint32_t d)
{
    d = pixel_in(d, 255 - (s >> 24));
    uint32_t lo = (d & 0xff00ff) + (s & 0xff00ff);
    lo = (lo | (0x1000100 - ((lo >> 8) & 0xff00ff))) & 0xff00ff;
    uint32_t hi = ((d >> 8) & 0xff00ff) + ((s >> 8) & 0xff00ff);
    hi = (hi | (0x1000100 - ((hi >> 8) & 0xff00ff))) & 0xff00ff;
    return hi << 8 | lo;
}

// A colour channel premultiplied as cairo keeps a solid source: 16 bits, then the top 8.
inline uint32_t channel8(double c)
{
    c = c < 0 ? 0 : c > 1 ? 1 : c;
    return (uint32_t)(c * 65535.0 + 0.5) >> 8;
}

}  // namespace

struct t_stamptarget {
    cairo_surface_t *surface;
    uint8_t *data;
    int stride;
    double ox, oy;                    // user coordinates + (ox, oy) = pixel coordinates
    std::vector<t_rectpx> clip;       // where drawing lands, inside the picture
    bool owned;                       // flushed from cairo; stamps may write
};

t_stamptarget *stamptarget_new(cairo_t *cr)
{
    cairo_surface_t *s = cairo_get_group_target(cr);
    if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32 ||
        cairo_get_operator(cr) != CAIRO_OPERATOR_OVER ||
        cairo_get_antialias(cr) != CAIRO_ANTIALIAS_DEFAULT)
        return nullptr;
    double sx, sy, dx, dy;
    cairo_surface_get_device_scale(s, &sx, &sy);
    cairo_surface_get_device_offset(s, &dx, &dy);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (sx != 1 || sy != 1 || m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0)
        return nullptr;
    std::unique_ptr<t_stamptarget> t(new (std::nothrow) t_stamptarget);
    if (!t)
        return nullptr;
    t->surface = s;
    t->ox = m.x0 + dx;
    t->oy = m.y0 + dy;
    t->owned = false;
    int width = cairo_image_surface_get_width(s), height = cairo_image_surface_get_height(s);
    cairo_rectangle_list_t *list = cairo_copy_clip_rectangle_list(cr);
    bool whole = list->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; whole && i < list->num_rectangles; i++) {
        const cairo_rectangle_t &r = list->rectangles[i];
        double x0 = r.x + t->ox, y0 = r.y + t->oy;
        double x1 = x0 + r.width, y1 = y0 + r.height;
        // a clip edge inside a pixel would have to cut the coverage: not for stamps
        if (x0 != std::floor(x0) || y0 != std::floor(y0) || x1 != std::floor(x1) ||
            y1 != std::floor(y1)) {
            whole = false;
            break;
        }
        t_rectpx p{(int)std::fmax(x0, 0), (int)std::fmax(y0, 0), (int)std::fmin(x1, width),
                   (int)std::fmin(y1, height)};
        if (p.x0 < p.x1 && p.y0 < p.y1)
            t->clip.push_back(p);
    }
    cairo_rectangle_list_destroy(list);
    if (!whole || !std::isfinite(t->ox) || !std::isfinite(t->oy))
        return nullptr;
    cairo_surface_flush(s);
    t->data = cairo_image_surface_get_data(s);
    t->stride = cairo_image_surface_get_stride(s);
    if (!t->data)
        return nullptr;
    return t.release();
}

void stamptarget_free(t_stamptarget *t)
{
    if (!t)
        return;
    stamptarget_release(t);
    delete t;
}

void stamptarget_take(t_stamptarget *t)
{
    if (t->owned)
        return;
    cairo_surface_flush(t->surface);
    t->owned = true;
}

void stamptarget_release(t_stamptarget *t)
{
    if (!t->owned)
        return;
    cairo_surface_mark_dirty(t->surface);
    t->owned = false;
}

bool stamp_oval(t_stamptarget *t, double x, double y, double w, double h, double width,
                const t_jrgba &c)
{
    if (!t->owned || std::fabs(w) > MAX_SIDE || std::fabs(h) > MAX_SIDE || width > MAX_WIDTH)
        return false;
    if (width == 0)
        return true;   // a ring of no width covers nothing
    double cx = x + w / 2 + t->ox, cy = y + h / 2 + t->oy;
    // far outside the picture (and beyond int): nothing to draw
    if (!(std::fabs(cx) < 1e9 && std::fabs(cy) < 1e9))
        return true;
    double fx = std::floor(cx), fy = std::floor(cy);
    int qx = (int)std::lround((cx - fx) * STEPS), qy = (int)std::lround((cy - fy) * STEPS);
    if (qx == STEPS) {
        qx = 0;
        fx += 1;
    }
    if (qy == STEPS) {
        qy = 0;
        fy += 1;
    }
    t_stampset *s = set_find(w, h, width);
    const uint8_t *cover = s ? set_cover(s, qx, qy) : nullptr;
    if (!cover)
        return false;
    const uint8_t *span = s->spans.get() + (size_t)(qy * STEPS + qx) * s->size * 2;

    double a = c.alpha < 0 ? 0 : c.alpha > 1 ? 1 : c.alpha;
    uint32_t src = channel8(a) << 24 | channel8(c.red * a) << 16 | channel8(c.green * a) << 8 |
                   channel8(c.blue * a);
    int left = (int)fx - s->mid, top = (int)fy - s->mid;
    for (const t_rectpx &r : t->clip) {
        int y0 = top > r.y0 ? top : r.y0, y1 = top + s->size < r.y1 ? top + s->size : r.y1;
        for (int py = y0; py < y1; py++) {
            int my = py - top;
            int x0 = left + span[2 * my], x1 = left + span[2 * my + 1];
            x0 = x0 > r.x0 ? x0 : r.x0;
            x1 = x1 < r.x1 ? x1 : r.x1;
            uint32_t *row = (uint32_t *)(t->data + (size_t)py * t->stride);
            const uint8_t *m = cover + (size_t)my * s->size - left;
            for (int px = x0; px < x1; px++) {
                uint32_t k = m[px];
                if (!k)
                    continue;
                if (k == 255 && (src >> 24) == 255)
                    row[px] = src;
                else
                    row[px] = pixel_over(k == 255 ? src : pixel_in(src, k), row[px]);
            }
        }
    }
    return true;
}

}  // namespace host
