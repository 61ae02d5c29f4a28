// The server's endpoints on a real PostgreSQL that the test starts: players, seeds, submitted
// replays played again before their rows are written (and refused with their reasons), the
// three tables with the player's own place, and each row's replay.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { call, now, record, scenario, startPostgres, startServer } from './support.mjs';

const Day = 86400;
let db;
let server;
let url;

before(async () => {
  db = startPostgres();
  server = await startServer(db.url, ['--max-start-age', String(7 * Day), '--address-rate', '10000',
    '--address-burst', '10000', '--token-rate', '10000', '--token-burst', '10000']);
  url = server.url;
});
after(async () => {
  const status = await server?.stop();
  db?.stop();
  assert.equal(status, 0, server?.errors);
});

const post = (path, body, token) => call(`${url}${path}`, { method: 'POST', body, token });
const newPlayer = async (name) => {
  const made = await post('/player', name);
  assert.equal(made.status, 201, JSON.stringify(made.json));
  return made.json;
};
const normalGame = (start) => record(scenario('replay-normal-game'), start);

describe('the server', () => {
  it('answers its probes: /health with the schema, /metrics in the text format', async () => {
    const health = await call(`${url}/health`);
    assert.deepEqual(health.json, { status: 'ok', schema: 1 });
    assert.equal(db.sql('select count(*) from schema_versions'), '1');
    const metrics = await call(`${url}/metrics`);
    assert.equal(metrics.status, 200);
    assert.match(metrics.bytes.toString(), /^# TYPE vostral_requests_total counter$/m);
    assert.match(metrics.bytes.toString(), /^vostral_requests_total\{status="2xx"\} \d+$/m);
  });

  it('makes a player with a secret token that it logs nowhere and keeps only as its hash', async () => {
    const player = await newPlayer('Ünal 王将');
    assert.equal(player.name, 'Ünal 王将');
    assert.match(player.token, /^[0-9a-f]{64}$/);
    assert.equal(db.sql(`select count(*) from players where encode(token_hash, 'hex') = '${player.token}'`), '0');
    assert.equal(db.sql(`select encode(token_hash, 'hex') from players where id = ${player.id}`),
      (await import('node:crypto')).createHash('sha256').update(player.token).digest('hex'));
    const seed = await post('/seed', '', player.token);
    assert.equal(seed.status, 200);
    assert.ok(!server.log.includes(player.token) && !server.errors.includes(player.token));
  });

  it('refuses a name that is no name, or another player\'s in another case', async () => {
    await newPlayer('Σίσυφος');
    await newPlayer('Kaito');
    const cases = [
      ['ΣΊΣΥΦΟΣ', 409, 'name_taken'],
      ['σίσυφος', 409, 'name_taken'],
      ['Σι\u0301συφος', 409, 'name_taken'], // the accent apart from its letter
      ['ＫＡＩＴＯ', 409, 'name_taken'], // full-width letters
      ['', 400, 'bad_name'],
      ['   ', 400, 'bad_name'],
      ['<b>bold</b>', 400, 'bad_name'],
      ['a&amp;b', 400, 'bad_name'],
      ['tab\there', 400, 'bad_name'],
      ['right\u202Eto left', 400, 'bad_name'],
      ['é'.repeat(48), 400, 'bad_name'], // 96 bytes: one more than a row shows
      [Buffer.from([0x41, 0xff, 0x42]), 400, 'bad_name'],
    ];
    for (const [name, status, code] of cases) {
      const refused = await post('/player', name);
      assert.equal(refused.status, status, `${name}: ${JSON.stringify(refused.json)}`);
      assert.equal(refused.json.error.code, code, String(name));
      assert.ok(refused.json.error.message.length > 0);
    }
    assert.equal((await post('/player', 'é'.repeat(47))).status, 201); // 94 bytes fit
    assert.equal(db.sql("select count(*) from players where lower(name) like '%sisy%' or name like 'Σ%'"), '1');
  });

  it('issues a seed only to a player, as the server\'s clock reading', async () => {
    assert.equal((await post('/seed', '')).json.error.code, 'token_needed');
    assert.equal((await post('/seed', '', 'f'.repeat(64))).json.error.code, 'unknown_token');
    assert.equal((await call(`${url}/seed`, { method: 'POST', headers: { Authorization: 'Basic eDp5' } })).json.error.code,
      'bad_authorization');
    const { token, id } = await newPlayer('seeded');
    const before_ = now();
    const { seed } = (await post('/seed', '', token)).json;
    assert.ok(seed >= before_ && seed <= now(), String(seed));
    // A seed older than any run may be is forgotten when the next is issued; a recent one is kept.
    db.sql(`insert into seeds (player_id, seed, issued_at) values (${id}, ${seed - 8 * Day}, ${seed - 8 * Day}),
      (${id}, ${seed - 6 * Day}, ${seed - 6 * Day})`);
    await post('/seed', '', token);
    assert.equal(db.sql(`select count(*) from seeds where player_id = ${id} and seed < ${seed}`), '1');
  });

  it('writes a first submission with its new player, and the same replay twice as one row', async () => {
    const replay = normalGame(now() - 3600);
    const first = await post('/replay?name=first%20runner', replay);
    assert.equal(first.status, 201, JSON.stringify(first.json));
    assert.equal(first.json.offline, true);
    assert.equal(first.json.score, recordedScore(replay));
    assert.match(first.json.token, /^[0-9a-f]{64}$/);
    const again = await post('/replay', replay, first.json.token);
    assert.equal(again.status, 200);
    assert.equal(again.json.duplicate, true);
    assert.equal(again.json.id, first.json.id);
    // Sent again as someone's first submission, it makes no player and no row.
    const stranger = await post('/replay?name=stranger', replay);
    assert.equal(stranger.json.duplicate, true);
    assert.equal(stranger.json.token, undefined);
    assert.equal(db.sql("select count(*) from players where name = 'stranger'"), '0');
    assert.equal(db.sql(`select count(*) from runs where id = ${first.json.id}`), '1');
    const fetched = await call(`${url}/replay/${first.json.id}`);
    assert.equal(fetched.headers.get('content-type'), 'application/vnd.vostral.replay');
    assert.deepEqual(fetched.bytes, replay);
    assert.equal((await call(`${url}/replay/999999`)).status, 404);
  });

  it('ranks a run on the seed it issued, once, when the game fits between the issue and the submission', async () => {
    const { token } = await newPlayer('ranked');
    const { seed } = (await post('/seed', '', token)).json;
    // Played at once from the issue, a 94-second game cannot be in before 94 seconds pass.
    const tooSoon = await post('/replay', normalGame(seed), token);
    assert.equal(tooSoon.json.error.code, 'time_does_not_fit', JSON.stringify(tooSoon.json));
    assert.match(tooSoon.json.error.message, /since its seed was issued/);
    // The same seed issued ten minutes ago: now it fits, and is no offline run.
    db.sql(`update seeds set seed = seed - 600, issued_at = issued_at - 600 where seed = ${seed}`);
    const ranked = await post('/replay', normalGame(seed - 600), token);
    assert.equal(ranked.status, 201, JSON.stringify(ranked.json));
    assert.equal(ranked.json.offline, false);
    // Another game on the used seed is refused.
    const other = record('start\nkey 40\nuntil 0 900000\n', seed - 600);
    assert.equal((await post('/replay', other, token)).json.error.code, 'seed_used');
  });

  it('refuses every replay that proves nothing, with its reason, and writes nothing', async () => {
    const { token } = await newPlayer('refused');
    const good = normalGame(now() - 3600);
    const damaged = Buffer.from(good);
    damaged[damaged.length - 10] ^= 0x55;
    const otherVersion = Buffer.from(good);
    otherVersion[4] = 99;
    const match = Buffer.from(good);
    match[4] = 3; // a versus match's version
    // The recorded score raised by one, the checksum made good again: a lie the engine finds.
    const lying = Buffer.from(rewriteScore(good, recordedScore(good) + 1));
    const rows = db.sql('select count(*) from runs');
    const cases = [
      ['damaged', damaged, 422, 'damaged'],
      ['not a replay', Buffer.from('hello'), 422, 'damaged'],
      ['another format version', otherVersion, 422, 'other_version'],
      ['a versus match', match, 422, 'versus_match'],
      ['a score the game does not come to', lying, 422, 'not_reproduced'],
      ['no game in it', record('wait 1000\n', now() - 100), 422, 'no_game'],
      ['several games', record(scenario('daily-game'), now() - 2 * Day), 422, 'several_games'],
      ['a stage run that never clears its last stage', record('stage 1\nstart\nkey 40\nuntil 0 900000\n', now() - 3600), 422, 'not_finished'],
      ['a stage run from stage 2', record('maxstage 3\nstage 2\nstart\nkey 40\nuntil 0 900000\n', now() - 3600), 422, 'not_finished'],
      ['a start in the future', normalGame(now() + 3600), 422, 'start_in_future'],
      ['a start too long ago', normalGame(now() - 8 * Day), 422, 'start_too_old'],
      ['a game longer than the time since its start', normalGame(now() - 30), 422, 'time_does_not_fit'],
      ['a day\'s game after its day', record(scenario('replay-daily-game'), now() - 2 * Day), 422, 'outside_day'],
    ];
    for (const [what, bytes, status, code] of cases) {
      const refused = await post('/replay', bytes, token);
      assert.equal(refused.status, status, `${what}: ${JSON.stringify(refused.json)}`);
      assert.equal(refused.json.error.code, code, what);
      assert.ok(refused.json.error.message.length > 10, what);
    }
    assert.equal(db.sql('select count(*) from runs'), rows);
    assert.equal(lying.length, good.length);
  });

  it('keeps a table of each kind with name, result, date and replay, and the player\'s place far down', async () => {
    const { token, name } = await newPlayer('far down');
    // A start of its own: the same game as another test's would be that test's row.
    const start = now() - 3500;
    const normal = await post('/replay', normalGame(start), token);
    const daily = await post('/replay', record(scenario('replay-daily-game'), start), token);
    assert.equal(daily.status, 201, JSON.stringify(daily.json));
    // Thousands of better runs by others, written straight into the table.
    const other = (await newPlayer('the others')).id;
    db.sql(`insert into runs (player_id, kind, score, total_time_ms, stage, day, started_at, offline,
        submitted_at, replay_hash, replay)
      select ${other}, k, 1000 + n, 60000 + n, 1, ${Math.floor(start / Day)}, ${start}, true, ${start},
        sha256(('run ' || k || ' ' || n)::bytea), '\\x00'
      from generate_series(1, 5000) n, generate_series(0, 2) k`);
    db.sql('vacuum analyze runs');
    const table = (await call(`${url}/table/normal?limit=3`, { token })).json;
    assert.equal(table.rows.length, 3);
    assert.deepEqual(table.rows.map((row) => row.place), [1, 2, 3]);
    assert.equal(table.rows[0].score, 6000);
    // Below the five thousand, and below the other tests' runs that scored more.
    const myScore = recordedScore(await (await fetch(`${url}${normal.json.replay}`)).arrayBuffer().then(Buffer.from));
    const above = Number(db.sql(`select count(*) from runs where kind = 0 and score > ${myScore}`));
    assert.ok(above >= 5000);
    assert.equal(table.mine.place, above + 1);
    assert.equal(table.mine.score, myScore);
    assert.equal(table.mine.name, name);
    assert.equal(table.mine.replay, `/replay/${normal.json.id}`);
    assert.match(table.mine.date, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$/);
    const page = (await call(`${url}/table/normal?offset=5000&limit=2`)).json;
    assert.equal(page.rows[0].place, 5001);
    assert.equal(page.mine, undefined);
    const today = new Date(start * 1000).toISOString().slice(0, 10);
    const dailyTable = (await call(`${url}/table/daily?day=${today}&limit=1`, { token })).json;
    assert.equal(dailyTable.day, today);
    assert.equal(dailyTable.mine.replay, `/replay/${daily.json.id}`);
    assert.ok(dailyTable.mine.place > 1);
    const stages = (await call(`${url}/table/stage?limit=2`)).json;
    assert.deepEqual(stages.rows.map((row) => row.time), [60, 60]);
    assert.ok(stages.rows[0].place === 1 && stages.rows[1].place === 2);
  });

  it('gives tied rows one place, on every page, whether cut from the top kept hot or read deeper', async () => {
    // A past day of the day's game, read from the database every time: 30 rows tied at 500,
    // then 10 at 400.
    const other = (await newPlayer('the tied')).id;
    db.sql(`insert into runs (player_id, kind, score, total_time_ms, stage, day, started_at, offline,
        submitted_at, replay_hash, replay)
      select ${other}, 2, case when n <= 30 then 500 else 400 end, 60000, 1, 3, 3 * 86400, true, 3 * 86400,
        sha256(('tied ' || n)::bytea), '\\x00'
      from generate_series(1, 40) n`);
    const places = async (table, offset, limit) =>
      (await call(`${url}/table/${table}&offset=${offset}&limit=${limit}`)).json.rows.map((row) => row.place);
    const day = 'daily?day=1970-01-04';
    assert.deepEqual(await places(day, 0, 3), [1, 1, 1]);
    assert.deepEqual(await places(day, 28, 4), [1, 1, 31, 31]);
    assert.deepEqual(await places(day, 30, 2), [31, 31]);
    assert.deepEqual(await places(day, 39, 5), [31]);
    assert.deepEqual(await places(day, 40, 5), []);
    // The normal table's first page is cut from its top, a page past the top read apart: the
    // places of the same rows agree.
    const top = await places('normal?', 1080, 20);
    const deeper = await places('normal?', 1090, 20);
    assert.equal(top.length, 20);
    assert.deepEqual(top.slice(10), deeper.slice(0, 10));
  });

  it('counts a place from the index alone, never reading the table', () => {
    for (const [kind, better] of [[0, 'score > 3000'], [1, 'total_time_ms < 62000'], [2, 'day = 1 and score > 3000']]) {
      const plan = db.sql(`explain select count(*) from runs where kind = ${kind} and ${better}`);
      assert.match(plan, /Index Only Scan using runs_(normal|stage|daily)/, plan);
      assert.doesNotMatch(plan, /Seq Scan/, plan);
    }
  });
});

/** The score a replay's summary says its game came to. */
function recordedScore(bytes) {
  const { next } = readVarint(bytes, 5);
  return readVarint(bytes, next).value / 2;
}

/** The replay with another score in its summary and its checksum made good again. */
function rewriteScore(bytes, score) {
  const out = Buffer.from(bytes);
  // The summary follows the magic and version: zigzag varints, start stage then score.
  const { next } = readVarint(out, 5);
  const { next: afterScore } = readVarint(out, next);
  const encoded = varint(score * 2);
  const changed = Buffer.concat([out.subarray(0, next), encoded, out.subarray(afterScore, out.length - 4)]);
  const sum = Buffer.alloc(4);
  sum.writeUInt32LE(fnv1a(changed));
  return Buffer.concat([changed, sum]);
}

function readVarint(bytes, at) {
  let value = 0;
  let shift = 0;
  for (;;) {
    const byte = bytes[at++];
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
    if (!(byte & 0x80)) return { value, next: at };
  }
}

function varint(value) {
  const out = [];
  do {
    let byte = value % 128;
    value = Math.floor(value / 128);
    if (value > 0) byte |= 0x80;
    out.push(byte);
  } while (value > 0);
  return Buffer.from(out);
}

function fnv1a(bytes) {
  let hash = 0x811c9dc5;
  for (const byte of bytes) {
    hash ^= byte;
    hash = Math.imul(hash, 0x01000193) >>> 0;
  }
  return hash >>> 0;
}
