# An X server of the benchmark's own (Xvfb, no window manager) on a display no other server
# holds, sourced by the bench scripts:
#   start_xserver WxH   sets xserver_display (":N") and xserver_pid once the server serves a
#                       client; returns 1 when no server came up.
#   stop_xserver        ends it.
# A display counts as free when neither its socket nor its lock file is there. Two callers may
# pick the same free display at once: the server that does not get it ends (its lock names the
# other), and the next display is tried, so no caller measures on another's server.

xserver_serves() {
  local n=$1
  [ -e "/tmp/.X11-unix/X$n" ] || return 1
  [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$xserver_pid" ] || return 1
  DISPLAY=":$n" xdpyinfo >/dev/null 2>&1
}

start_xserver() {
  local size=$1 n polls
  command -v Xvfb >/dev/null && command -v xdpyinfo >/dev/null || return 1
  for ((n = 300 + $$ % 400; n < 1000; n++)); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    xserver_pid=$!
    # Polls for at most 10 s: up when the lock names this server and a client is served.
    for ((polls = 0; polls < 200; polls++)); do
      kill -0 "$xserver_pid" 2>/dev/null || break
      if xserver_serves "$n"; then
        xserver_display=":$n"
        return 0
      fi
      sleep 0.05
    done
    stop_xserver
  done
  return 1
}

stop_xserver() {
  [ -n "${xserver_pid:-}" ] || return 0
  kill "$xserver_pid" 2>/dev/null
  wait "$xserver_pid" 2>/dev/null
  xserver_pid=""
}
