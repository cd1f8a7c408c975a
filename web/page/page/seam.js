// What the page shows the program (ZelphaPage): last, when every part is in.

return { problem, ended, takeEvent, tell, runFrames, runStart, putPixels, play, setPaused, buzz, setHelps,
         get asking() { return asking; }, set asking(on) { ask(on); },
         // For the page's tests: whether the start card takes keys yet (the
         // card is up), whether every sound is made; and the sound playing
         // now: its length, 0 for none.
         get ready() { return started; }, get soundsMade() { return soundsMade; },
         get sounding() { return sounding(); },
         // For the rest of the page: pause() as when the player looks away
         // (only a press resumes), resume() to go on, and where things stand.
         pause: lookAway, resume: () => askPause(kProtocol.pauseWhy.resume),
         get paused() { return paused; }, get muted() { return muted; }, mute: setMuted,
         // The last stage every sound goes through (mute's gain), and
         // whether a finger plays: the pause card says タップで再開.
         get output() { return output; }, get touch() { return touch; } };
