"""What Zorvik's real-window tests share: starting an X server and a window manager or a sway
session, driving them as a player would, finding the game's windows and waiting for them.

The scripts that use it (tests/e2e, tests/e2e/wayland, tests/package, bench/harness and
scripts/take_screenshots.py) import it as `zorvik_e2e` with tests/e2e on PYTHONPATH: CTest,
scripts/screenshots and bench/run set it, and PYTHONDONTWRITEBYTECODE=1 with it, so that no byte
code is left in the source tree. By hand:

    PYTHONPATH=tests/e2e PYTHONDONTWRITEBYTECODE=1 xvfb-run -a python3 tests/e2e/playthrough.py ...

  failure         the one failure of every test, and the skip CTest is told of
  waiting         waiting for something to appear
  x_input         xdotool, xprop and xwininfo: X input, window properties and geometry
  window_manager  a virtual X server and a window manager on it
  layout          the game's window designs, from zorvik-layout
  twips           design coordinates in twips
  designs         the windows, buttons and colours the X tests look for
  x_windows       the game's windows on an X screen: found, waited for, clicked, pictured
  walks           the ways through the game's windows many tests take
  real_game       starting and stopping the game's process
  route           the solver's winning route and its replay
  stepped_host    zorvik-testhost, the real windows on a clock the test steps
  stepped_play    a route played into the stepped host as real X input, the screen checked
  orca_session    a private desktop with the Orca screen reader
  sway_session    a headless sway with the game as a native Wayland client
  virtual_pointer a mouse for sway, spoken on the Wayland socket
"""
