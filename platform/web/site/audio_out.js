// The game's sound in the browser, off the page's frames: the game mixes ahead
// on the main thread (platform/audio/ahead_mixer.h) and posts each stretch to an
// AudioWorklet, which plays it on the browser's audio thread from a ring of its
// own. Stretches are numbered by the audio context's frame (`currentFrame` in
// the worklet, `currentTime` here), so a stretch mixed again replaces what was
// there. Where AudioWorklet is missing (a page served over plain http to
// another machine is not a secure context) the same ring is played by a
// ScriptProcessor on the main thread. Either keeps counters of the frames it
// had to play as silence because nothing was written there (`stats()`).
(function () {
  // The ring, written so its source can also be the worklet's (it is copied there as text).
  function HfAudioRing(frames) {
    this.size = frames;
    this.left = new Float32Array(frames);
    this.right = new Float32Array(frames);
    this.end = 0;  // the first frame not written
    this.started = false;
    this.underrunFrames = 0;  // frames played as silence since the first stretch came
    this.underruns = 0;       // runs of them
    this.soundFrames = 0;     // frames played that were not silent
    this.inUnderrun = false;
  }
  // `stereo` (interleaved) from frame `at`; what the device has already played is skipped.
  HfAudioRing.prototype.write = function (at, stereo, now) {
    var frames = stereo.length / 2, from = Math.max(0, now - at);
    frames = Math.min(frames, now + this.size - at);  // never past what the ring can hold
    for (var i = from; i < frames; i++) {
      var slot = (at + i) % this.size;
      this.left[slot] = stereo[2 * i];
      this.right[slot] = stereo[2 * i + 1];
    }
    if (frames > from) this.end = Math.max(this.end, at + frames);
    this.started = true;
  };
  // One block of the device's output from frame `now`.
  HfAudioRing.prototype.play = function (left, right, now) {
    for (var i = 0; i < left.length; i++) {
      var frame = now + i;
      if (frame < this.end) {
        var slot = frame % this.size;
        left[i] = this.left[slot];
        right[i] = this.right[slot];
        if (left[i] !== 0 || right[i] !== 0) this.soundFrames++;
        this.inUnderrun = false;
      } else {
        left[i] = right[i] = 0;
        if (this.started) {
          this.underrunFrames++;
          if (!this.inUnderrun) this.underruns++;
          this.inUnderrun = true;
        }
      }
    }
  };

  function processorSource() {
    /* global registerProcessor, currentFrame, sampleRate, AudioWorkletProcessor */
    class HfAudioProcessor extends AudioWorkletProcessor {
      constructor() {
        super();
        this.ring = new HfAudioRing(1 << 17);
        this.told = -1;
        this.port.onmessage = (e) => this.ring.write(e.data.at, e.data.stereo, currentFrame);
      }
      process(inputs, outputs) {
        var out = outputs[0];
        this.ring.play(out[0], out[1] || new Float32Array(out[0].length), currentFrame);
        // The main thread learns of a new silence at once, and of the playhead now and then.
        if (this.ring.underrunFrames !== this.told || currentFrame % 16384 < out[0].length) {
          this.told = this.ring.underrunFrames;
          this.port.postMessage({ underruns: this.ring.underruns, underrunFrames: this.ring.underrunFrames,
            soundFrames: this.ring.soundFrames, frame: currentFrame });
        }
        return true;
      }
    }
    registerProcessor('hf-audio', HfAudioProcessor);
  }

  // countedAt: the frame the counters were taken at (the worklet sends them now and then).
  var context = null, node = null, ring = null, processor = null,
    counters = { underruns: 0, underrunFrames: 0, soundFrames: 0, countedAt: 0 };
  var way = 'none';

  function startScriptProcessor() {
    ring = new HfAudioRing(1 << 17);
    processor = context.createScriptProcessor(1024, 0, 2);
    processor.onaudioprocess = function (e) {
      var out = e.outputBuffer;
      ring.play(out.getChannelData(0), out.getChannelData(1), Math.round(e.playbackTime * context.sampleRate));
      counters.underruns = ring.underruns;
      counters.underrunFrames = ring.underrunFrames;
      counters.soundFrames = ring.soundFrames;
      counters.countedAt = Math.round(e.playbackTime * context.sampleRate) + out.length;
    };
    processor.connect(context.destination);
    way = 'ScriptProcessor';
  }

  window.hfAudioOut = {
    // Called in the handler of the player's touch, click or key; the sample rate, or 0 without Web Audio.
    open: function () {
      if (context) return context.sampleRate;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return 0;
      context = new Context({ latencyHint: 'interactive' });
      if (context.resume) context.resume();
      if (context.audioWorklet && window.AudioWorkletNode) {
        var source = HfAudioRing.toString() + '\n' +
          Object.keys(HfAudioRing.prototype).map(function (k) {
            return 'HfAudioRing.prototype.' + k + ' = ' + HfAudioRing.prototype[k].toString() + ';';
          }).join('\n') + '\n(' + processorSource.toString() + ')();';
        var url = URL.createObjectURL(new Blob([source], { type: 'application/javascript' }));
        context.audioWorklet.addModule(url).then(function () {
          node = new AudioWorkletNode(context, 'hf-audio', { numberOfInputs: 0, outputChannelCount: [2] });
          node.port.onmessage = function (e) {
            counters.underruns = e.data.underruns;
            counters.underrunFrames = e.data.underrunFrames;
            counters.soundFrames = e.data.soundFrames;
            counters.countedAt = e.data.frame;
          };
          node.connect(context.destination);
          way = 'AudioWorklet';
        }, function (error) {
          console.warn('audio: no AudioWorklet (' + error + '); on the main thread instead');
          startScriptProcessor();
        });
      } else {
        startScriptProcessor();
      }
      return context.sampleRate;
    },
    // Whether stretches can be written yet (the worklet loads after open).
    ready: function () { return !!(node || ring) && context.state === 'running'; },
    // The frame the device plays now.
    frame: function () { return Math.round(context.currentTime * context.sampleRate); },
    write: function (at, stereo) {
      if (node) node.port.postMessage({ at: at, stereo: stereo }, [stereo.buffer]);
      else if (ring) ring.write(at, stereo, this.frame());
    },
    // For the tests and the page's own checks.
    stats: function () {
      return { way: way, state: context ? context.state : 'closed', rate: context ? context.sampleRate : 0,
        frame: context ? this.frame() : 0, underruns: counters.underruns, underrunFrames: counters.underrunFrames,
        soundFrames: counters.soundFrames, countedAt: counters.countedAt };
    },
  };
})();
