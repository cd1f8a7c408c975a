"""The figures of bench/sound_figures.sh from the disk driver's output."""
import sys

import numpy as np

work, players, png = sys.argv[1], int(sys.argv[2]), sys.argv[3]
names = ['this build', 'the build compared'] if players == 2 else ['player %d' % (i + 1) for i in range(players)]


def load(player, moment):
    lines = open('%s/%d-%s.times' % (work, player, moment)).read().splitlines()
    head = lines[0].split()
    rate, channels = int(head[1]), int(head[3])
    x = np.fromfile('%s/%d-%s.raw' % (work, player, moment), dtype='<i2').astype(float) / 32768
    x = x[:len(x) // channels * channels].reshape(-1, channels)[:, 0]
    events = [(int(f), name) for f, name in (l.split(' ', 1) for l in lines[1:])]
    # The count began a few buffers after the device opened.
    before = len(x) - events.pop()[0]
    return rate, x, [(f + before, name) for f, name in events]


def steps(x):
    # The device falls silent when it closes: that edge counts too.
    return np.abs(np.diff(np.append(x, 0.0)))


def partials_db(x, rate, lo=11000, hi=20000, n=8192):
    """The strongest partial between lo and hi Hz, dBFS (a full-scale sine is 0)."""
    k = np.arange(n)
    u = 2 * np.pi * k / (n - 1)
    w = 0.35875 - 0.48829 * np.cos(u) + 0.14128 * np.cos(2 * u) - 0.01168 * np.cos(3 * u)
    f = np.fft.rfftfreq(n, 1 / rate)
    band = (f >= lo) & (f <= hi)
    worst = -300.0
    for at in range(0, len(x) - n, n // 2):
        a = np.abs(np.fft.rfft(x[at:at + n] * w)) * 2 / w.sum()
        worst = max(worst, 20 * np.log10(a[band].max() + 1e-15))
    return worst


def short(name):
    return name.strip('\\').replace('.wav', '')


def moments(events, rate):
    """(label, first frame, end frame) of each hand-over: from 10 ms before
    the buffer a request fell in to 30 ms after the next (it may wait for
    that one). A run of hurt sounds a tick apart is its first cut, then the
    restarts alone, up to what follows."""
    ms = rate // 1000
    out = []
    i = 1
    while i < len(events):
        f, name = events[i]
        before = short(events[i - 1][1])
        if name == 'end':
            # What sounds on as the device closes, and the edge after it.
            out.append(('%s, device closed' % before, f - 10 * ms, None))
            break
        j = i
        while j + 1 < len(events) and events[j + 1][1] == name and events[j + 1][0] - events[j][0] < 100 * ms:
            j += 1
        out.append(('%s -> %s' % (before, short(name)), f - 10 * ms, f + 1024 + 30 * ms))
        if j > i:
            out.append(('%s restarted %d times a tick apart' % (short(name), j - i), f + 1024 + 30 * ms,
                        min(events[j][0] + 150 * ms, events[j + 1][0] - 10 * ms)))
        i = j + 1
    return out


results = {}
for p in range(1, players + 1):
    print('== %s' % names[p - 1])
    rate, x, events = load(p, 'tunes')
    own = steps(x)[:-1].max()
    print('the sounds themselves: largest step %.4f, partials 11-20 kHz up to %.1f dBFS (device at %d Hz)'
          % (own, partials_db(x, rate), rate))
    for m in ('lost', 'won'):
        rate, x, events = load(p, m)
        d = steps(x)
        print('%s game: partials 11-20 kHz up to %.1f dBFS' % (m, partials_db(x, rate)))
        for label, a, b in moments(events, rate):
            print('  %-48s largest step %.4f' % (label, d[max(0, a):b].max()))
        if m == 'lost':
            hurt = [f for f, n in events if 'ite' in n]
            results[p] = (rate, x[hurt[0] - rate * 4 // 10:hurt[-1] + rate // 2])

if png and players >= 1:
    import matplotlib
    matplotlib.use('Agg')
    import matplotlib.pyplot as plt
    order = list(range(players, 0, -1))  # before first, then after
    fig, axes = plt.subplots(len(order), 1, figsize=(9, 3.2 * len(order)), sharex=True)
    axes = np.atleast_1d(axes)
    shortest = min(len(x) for rate, x in results.values())
    for ax, p in zip(axes, order):
        rate, x = results[p]
        x = x[:shortest]
        n, hop = 1024, 128
        w = np.blackman(n)
        frames = [x[i:i + n] * w for i in range(0, len(x) - n, hop)]
        db = 20 * np.log10(np.abs(np.fft.rfft(frames, axis=1)).T * 2 / w.sum() + 1e-12)
        ax.imshow(db, origin='lower', aspect='auto', cmap='magma', vmin=-120, vmax=0,
                  extent=[0, len(x) / rate, 0, rate / 2000])
        ax.set_ylabel('kHz')
        ax.set_title('A long crab contact, %s' % ('before' if p == players and players > 1 else 'after'))
    axes[-1].set_xlabel('seconds (the intro tune, then 60 hurt sounds a tick apart, then the stop sting)')
    fig.colorbar(axes[0].images[0], ax=axes, label='dBFS')
    fig.savefig(png, dpi=80, bbox_inches='tight')
