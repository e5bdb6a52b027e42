/* paint_frame.h: what one paint draws, in pixels, read from the box and its function in one
 * go, so that drawing it needs nothing that an edit could change or free meanwhile.
 *
 * A pixel record holds a point's cached pixel position, its control points mapped to pixels
 * and the point's flags with how paint shows it. paint_frame_fill is the one function that
 * reads the lines, the points the box names and what a number writes; the rest of a paint
 * reads only the box's own settings (its colours, plot rectangle, grid, legend and edit
 * mode), which an edit changes only under the box's lock, held by the paint as well. */
#ifndef QURVEL_PAINT_FRAME_H
#define QURVEL_PAINT_FRAME_H

#include "paint_path.h"
#include "records.h"

/* Side of the square drawn for a control point and diameter of a point's circle, pixels. */
#define MARK_SIZE 5.0

enum {
    PIXEL_LIT = 16,     /* the highlighted point: drawn in pointhovercolor */
    PIXEL_HOLLOW = 32,  /* on or beyond a bound of setrange: drawn as a ring */
    PIXEL_SHOWN = 64,   /* inside the plot rectangle: its marker shows (set by the paint) */
    PIXEL_CHAINED = 128 /* its marker and the next point's make one band (set by the paint) */
};

typedef struct _pixelpoint {
    double px, py;              /* the point, box pixels */
    double b0x, b0y;            /* its incoming control point, while POINT_B0 */
    double b1x, b1y;            /* its outgoing control point, while POINT_B1 */
    uint32_t flags;             /* POINT_FIX, POINT_B0, POINT_B1; the PIXEL_ flags */
} t_pixelpoint;

/* A path as the paint draws it: the calls of its stroke, then those of its filled area. */
typedef struct _drawnpath {
    t_pathops stroke;
    t_pathops area;
} t_drawnpath;

typedef struct _pixelline {
    t_pixelpoint *points;       /* count records, from the head along the next links */
    int32_t count;
    int32_t capacity;           /* records allocated; kept from frame to frame */
    int8_t drawn;               /* the line is drawn in this frame (hideotherlines) */
    t_drawnpath path;           /* its drawing, kept while the frame is (paint_frame_fill) */
} t_pixelline;

/* What a line's drawing and the markers' depend on beyond colours: the function's points (the
 * record and its stamp, which changes with every change of a point, its marks or its pixels),
 * the view,
 * the range whose bounds make points hollow, and which lines are drawn. */
typedef struct _paintkey {
    const void *data;
    uint64_t stamp;
    double view[8];             /* plot x, y, w, h, then view xspan, yspan, xlo, ylo */
    double range[2];
    int32_t working;
    int32_t nlines;
    int8_t hideotherlines;
} t_paintkey;

enum { TRACE_PIECES = 4 };
/* The marks drawn over a frame's kept drawings, each within a rectangle of its own: the
 * highlighted point, the selected point's control points, the read line, the legend's two
 * edges. */
enum { PAINT_OVERLAYS = 5 };

typedef struct _paintframe {
    int8_t has_lines;           /* the function has its heads array: more than a background */
    int32_t nlines;             /* the function's lines this frame */
    int32_t working;            /* the working line, drawn in linecolor, whose points show */
    int8_t lines_read;          /* lines holds the nlines lines (their memory could be had) */
    t_pixelline *lines;         /* nlines used of line_slots */
    int32_t line_slots;
    /* The curve a drag replaces: pieces from trace[2k] to trace[2k+1], the flat stretches
     * at a line's ends as straight pieces. */
    t_pixelpoint trace[2 * TRACE_PIECES];
    int32_t trace_pieces;
    int8_t has_selected;        /* the selected point's control points are shown */
    t_pixelpoint selected;
    int8_t has_read;            /* the read line is shown at read_px */
    double read_px;
    int8_t has_shown;           /* the legend shows shown_x, shown_y */
    double shown_x, shown_y;
    double shown_px, shown_py;  /* that point in box pixels: the legend's texts keep off it */
    t_pathstore area;           /* the filled columns of the line being drawn */
    /* The lines' drawings and the markers', kept from the last frame while its key holds:
     * then the lines' records and their marks are the last frame's too (reuse), and a frame
     * costs the calls its pixels need, whatever the lines hold. */
    t_paintkey key;
    int8_t kept;                /* the drawings below were made under key, every one whole */
    int8_t reuse;               /* this frame draws them again as they are */
    t_drawnpath chain;          /* the working line's marker bands */
    t_pathops filled_marks;     /* its plain circles, filled */
    t_pathops hollow_marks;     /* its plain rings */
    int32_t *fixed;             /* the indices of its fixed points shown, fixed_count */
    long fixed_count;
    long fixed_capacity;
    int8_t has_lit;             /* the highlighted point, drawn over the others */
    t_pixelpoint lit;
    t_drawnpath scratch;        /* the drawing of a figure of this frame only */
    /* What the last paint drew under the marks over the kept drawings: its colours and grid
     * (paint_changes), whether it drew a drag trace, and the rectangles of those marks. */
    t_jrgba looks[12];
    double looks_grid[2];
    int8_t painted;             /* a paint drew the frame: the fields below tell of it */
    int8_t painted_trace;
    int32_t overlay_count;
    double overlays[PAINT_OVERLAYS][4];
    uint8_t *cells;             /* the markers' occupancy grid, cell_capacity cells */
    long cell_capacity;
    double *cover;              /* the working line's filled span in each pixel column: top,
                                 * bottom pairs for cover_columns columns of cover_capacity */
    long cover_columns;
    long cover_capacity;
} t_paintframe;

/* Whether the frame's kept drawings hold for x as it is now (its points, marks and view). */
int paint_frame_holds(const t_funcbox *x);
/* Takes the box's size in patcherview, then reads what paint shows of x into its frame (made
 * on the first call and kept for the box); the frame, or none when its memory cannot be had.
 * Lines whose records cannot be had are left empty this frame. */
t_paintframe *paint_frame_fill(t_funcbox *x, t_object *patcherview);
void paint_frame_free(t_funcbox *x);

#endif
