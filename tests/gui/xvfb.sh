# xvfb.sh: sourced by the scripts that drive `qurvel edit`. start_xvfb DIR [WxH] starts a private
# Xvfb server (its pid in xvfb_pid, its files in DIR), waits for it and points GTK at it with
# the settings that keep pictures the same from run to run; false with the server's words on
# standard error when it does not start. The caller stops it.
start_xvfb() {  # DIR
    # -displayfd lets the server pick a free display and say which, so parallel runs do not meet.
    Xvfb -displayfd 3 -screen 0 "${2:-1024x768}x24" -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$1/display" ] && break
        sleep 0.1
    done
    if ! [ -s "$1/display" ]; then
        cat "$1/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$1/display")"
    export GDK_BACKEND=x11 GDK_SCALE=1 GDK_DPI_SCALE=1 NO_AT_BRIDGE=1 GTK_THEME=Adwaita
}
