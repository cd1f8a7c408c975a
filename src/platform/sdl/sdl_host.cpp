// The SDL host: window, events, deadline loop, sound and the quit dialog.
