// The game's sounds: the three effects from the desktop game's WAV files through Web Audio
// (compressed as Opus at build time, and decoded whole: they are short) and the tune, rendered
// from its MIDI file at build time and looping. The tune is played by an audio element that
// streams and decodes it a part at a time, so a few minutes of music never sit decoded in
// memory. Browsers allow sound only after the player's first key or touch; until then the game
// runs silent. A sound that cannot be loaded is left out, as on the desktop. The output rests
// whenever nothing sounds: the audio context is suspended between effects, and the tune's element
// is paused on the title and in a pause; both rest in a hidden tab. The next sound wakes them, as
// the desktop's sound device rests between sounds. The effects sound through a gain node at the
// effects' volume, the tune's element at the music's; the levels come from the game's module,
// which works them out as the desktop does (silent when muted).

import { Sound as Effect } from './constants.js';

/** The effects' files, each at its sound's code: an effect is named after its sound. */
const EffectFiles = Object.entries(Effect).sort(([, a], [, b]) => a - b).map(([name]) => `${name}.opus`);
const TuneFile = 'Vostral.opus';

export class Sound {
  constructor() {
    /** @type {AudioContext | null} */
    this.context = null;
    /** @type {(AudioBuffer | null)[]} */
    this.effects = EffectFiles.map(() => null);
    /** @type {(AudioBufferSourceNode | null)[]} the effect sources still playing */
    this.playing = EffectFiles.map(() => null);
    /** @type {HTMLAudioElement | null} the tune, once the player can start it */
    this.tune = null;
    /** @type {'stopped' | 'playing' | 'paused'} */
    this.mode = 'stopped';
    /** @type {string[]} what could not be loaded */
    this.missing = [];
    /** @type {boolean | null} whether the context was last asked to run; null before it is asked */
    this.awake = null;
    /** @type {GainNode | null} the effects' volume, between them and the output */
    this.effectsGain = null;
    /** the shares of their full levels the tune and the effects sound at */
    this.levels = { music: 1, effects: 1 };
    document.addEventListener('visibilitychange', () => {
      this.restOrWake();
      this.tuneFollowsVisibility();
    });
  }

  /** Opens the sound on the player's first gesture and loads the files. */
  unlock() {
    if (this.context) {
      this.restOrWake();
      return;
    }
    this.context = new AudioContext();
    this.effectsGain = this.context.createGain();
    this.effectsGain.gain.value = this.levels.effects;
    this.effectsGain.connect(this.context.destination);
    this.restOrWake();
    EffectFiles.forEach((file, i) => {
      this.load(file).then((buffer) => { this.effects[i] = buffer; });
    });
    this.loadTune();
  }

  /**
   * The tune's element, usable once its length is known. It plays to the output by itself, not
   * through the context, so that the context and its audio thread wake only for an effect.
   */
  loadTune() {
    const tune = new Audio();
    tune.loop = true;
    tune.preload = 'auto';
    tune.addEventListener('loadedmetadata', () => {
      tune.volume = this.levels.music;
      this.tune = tune;
      if (this.mode === 'playing') this.playTune();
    }, { once: true });
    tune.addEventListener('error', () => { this.missing.push(TuneFile); }, { once: true });
    tune.src = TuneFile;
  }

  /**
   * @param {string} file
   * @returns {Promise<AudioBuffer | null>}
   */
  async load(file) {
    try {
      const response = await fetch(file);
      if (!response.ok) throw new Error(`${response.status}`);
      const bytes = await response.arrayBuffer();
      return await /** @type {AudioContext} */ (this.context).decodeAudioData(bytes);
    } catch {
      this.missing.push(file);
      return null;
    }
  }

  /**
   * An effect that is still playing goes on; one that has ended starts again.
   * @param {number} which
   */
  play(which) {
    const buffer = this.effects[which];
    // A silenced effect does not wake the output.
    if (!this.context || !this.effectsGain || !buffer || this.playing[which] || this.levels.effects === 0) return;
    const source = this.context.createBufferSource();
    source.buffer = buffer;
    source.connect(this.effectsGain);
    source.onended = () => {
      this.playing[which] = null;
      this.restOrWake();
    };
    this.playing[which] = source;
    source.start();
    this.restOrWake();
  }

  /**
   * The levels of the tune and the effects, at once: an effect or the tune that is playing goes
   * on at the new level.
   * @param {{music: number, effects: number}} levels
   */
  setLevels(levels) {
    this.levels = { ...levels };
    if (this.effectsGain) this.effectsGain.gain.value = levels.effects;
    if (this.tune) this.tune.volume = levels.music;
  }

  /** Whether an effect is playing or waiting to. */
  get sounding() {
    return this.playing.some((source) => source !== null);
  }

  /**
   * Suspends the context when no effect sounds or the page is hidden, and resumes it for an
   * effect; an effect started while the context rests plays from its start once it resumes.
   * The tune's element rests by itself whenever it is paused.
   */
  restOrWake() {
    // Asked by what was last asked, not by the context's state, which changes only when a
    // request has completed: a sound that comes while the output is going to rest still wakes it.
    const context = this.context;
    if (!context) return;
    const wanted = this.sounding && !document.hidden;
    if (wanted === this.awake) return;
    this.awake = wanted;
    (wanted ? context.resume() : context.suspend()).catch(() => {});
  }

  /** Starts the tune if it is stopped; it loops by itself. */
  keepMusicAlive() {
    if (this.mode !== 'stopped') return;
    if (this.tune) this.tune.currentTime = 0;
    this.mode = 'playing';
    this.playTune();
  }

  stopMusic() {
    this.tune?.pause();
    this.mode = 'stopped';
  }

  /** A playing tune pauses where it is; a paused one goes on from there. */
  pauseResumeMusic() {
    if (!this.context) return;
    if (this.mode === 'playing') {
      this.tune?.pause();
      this.mode = 'paused';
    } else if (this.mode === 'paused') {
      this.mode = 'playing';
      this.playTune();
    }
  }

  /**
   * A hidden tab is silent: the game pauses there, and if it cannot (a box is open), the tune
   * waits, to go on where it was when the tab is shown again.
   */
  tuneFollowsVisibility() {
    if (document.hidden) this.tune?.pause();
    else if (this.mode === 'playing') this.playTune();
  }

  playTune() {
    if (!this.tune || document.hidden) return;
    this.tune.play().catch(() => {
      // Refused until the player's first gesture, or stopped again before it started.
    });
  }
}
