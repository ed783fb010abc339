# The environment of the command-line tests: a terminal without a display, in the C locale, with
# no language asked for, so that the program speaks Chinese, the source language.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
unset(ENV{LC_ALL})
unset(ENV{LC_MESSAGES})
unset(ENV{LANGUAGE})
set(ENV{LANG} C)
