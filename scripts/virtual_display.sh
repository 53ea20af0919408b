# Sourced by the scripts whose programs draw into a window: with no DISPLAY, starts a virtual one
# (Xvfb at 1280x720, on a free display number) and exports DISPLAY; the caller stops it by
# killing $virtual_display_pid (empty when a display was already there).
virtual_display_pid=""
start_virtual_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  local display_file
  display_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  virtual_display_pid=$!
  for _ in $(seq 1 100); do
    [ -s "$display_file" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n 1 "$display_file")"
  rm -f "$display_file"
}
