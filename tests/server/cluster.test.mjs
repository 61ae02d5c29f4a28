// Two servers behind one address: Debian's nginx terminates TLS with a certificate made for the
// test and shares the requests between them, on one PostgreSQL. The servers hold nothing of
// their own, so what one wrote the other reads, and when one stops the other serves on. Behind
// the proxy the limits per address count the client that nginx names, never the proxy.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { now, openLive, record, scenario, sendTo, startNginx, startPostgres, startServer } from './support.mjs';

let db;
let servers = [];
let nginx;
let front;
let certificate;
const send = (url, init = {}) => sendTo(url, { ...init, ca: certificate });

before(async () => {
  db = startPostgres();
  const options = ['--trusted-proxies', '127.0.0.1', '--address-rate', '1000', '--address-burst', '1000'];
  servers = await Promise.all([startServer(db.url, options), startServer(db.url, options)]);
  nginx = await startNginx(servers.map((server) => server.url));
  certificate = nginx.certificate;
  front = nginx.url;
});

after(async () => {
  await nginx?.stop();
  await Promise.all(servers.map((server) => server.stop()));
  db?.stop();
});

const requestsIn = (server) => server.log.split('\n').filter((line) => line.includes(' GET /') || line.includes(' POST /')).length;

describe('two servers behind nginx', () => {
  it('share the requests over TLS, and what one writes the other reads', async () => {
    const made = await send(`${front}/player`, { method: 'POST', body: 'behind the proxy' });
    assert.equal(made.status, 201, JSON.stringify(made.json));
    const replay = record(scenario('replay-normal-game'), now() - 3600);
    const submitted = await send(`${front}/replay`, { method: 'POST', body: replay, token: made.json.token });
    assert.equal(submitted.status, 201, JSON.stringify(submitted.json));
    const before_ = servers.map(requestsIn);
    for (let i = 0; i < 10; ++i) {
      const table = await send(`${front}/table/normal`, { token: made.json.token });
      assert.equal(table.status, 200);
      assert.equal(table.json.mine.id, submitted.json.id);
      const fetched = await send(`${front}${submitted.json.replay}`);
      assert.deepEqual(fetched.bytes, replay);
    }
    const served = servers.map((server, i) => requestsIn(server) - before_[i]);
    assert.ok(served.every((count) => count >= 5), `requests served: ${served}`);
    // The servers log the client nginx names, which is the test's own loopback address.
    assert.match(servers[0].log, /Z 127\.0\.0\.1 GET \/table\/normal 200 /);
  });

  it("show a run of the day in today's table at once from the server that took it, and within a second from the other", async () => {
    const made = await send(`${front}/player`, { method: 'POST', body: 'of the day' });
    const Day = 86400;
    // Today's game, started long enough ago for its play (at the day's start at the latest).
    const start = Math.max(now() - 3000, Math.floor(now() / Day) * Day);
    const ids = async (server) => (await send(`${server.url}/table/daily?limit=100`)).json.rows.map((row) => row.id);
    // Both servers keep today's page hot, without the run.
    for (const server of servers) await ids(server);
    const submitted = await send(`${servers[0].url}/replay`, { method: 'POST', body: record(scenario('replay-daily-game'), start), token: made.json.token });
    assert.equal(submitted.status, 201, JSON.stringify(submitted.json));
    assert.ok((await ids(servers[0])).includes(submitted.json.id));
    await new Promise((resolve) => setTimeout(resolve, 1100));
    assert.ok((await ids(servers[1])).includes(submitted.json.id));
  });

  it('tell every live client of a run either of them took, and read the table again at once', async () => {
    const made = await send(`${front}/player`, { method: 'POST', body: 'watched live' });
    const clients = await Promise.all([openLive(servers[0].url), openLive(servers[1].url), openLive(front, { ca: certificate })]);
    assert.deepEqual(clients.map((client) => client.status), [101, 101, 101]);
    const ids = async (server) => (await send(`${server.url}/table/normal?limit=100`)).json.rows.map((row) => row.id);
    // The second server keeps the normal table's top hot, without the run.
    await ids(servers[1]);
    const submitted = await send(`${servers[0].url}/replay`, { method: 'POST', body: record(scenario('replay-normal-game'), now() - 1800), token: made.json.token });
    assert.equal(submitted.status, 201, JSON.stringify(submitted.json));
    for (const client of clients) {
      const message = await client.next(5000);
      assert.equal(message?.run?.id, submitted.json.id, JSON.stringify(message));
      assert.equal(message.run.table, 'normal');
      assert.equal(message.run.replay, submitted.json.replay);
    }
    // Heard from the database, the other server dropped its top: no second to wait.
    assert.ok((await ids(servers[1])).includes(submitted.json.id));
    // The same replay again is no new run: nobody is told.
    assert.equal((await send(`${servers[1].url}/replay`, { method: 'POST', body: record(scenario('replay-normal-game'), now() - 1800), token: made.json.token })).status, 200);
    assert.equal(await clients[1].next(500), null);
    for (const client of clients) client.close();
  });

  it('serve on through one when the other stops', async () => {
    assert.equal(await servers[1].stop(), 0);
    for (let i = 0; i < 10; ++i) assert.equal((await send(`${front}/table/normal`)).status, 200);
  });
});

describe('a server behind a proxy', () => {
  it('counts the client that a trusted proxy names, and only a trusted proxy\'s word', async () => {
    const server = await startServer(db.url, ['--trusted-proxies', '127.0.0.1', '--address-rate', '1', '--address-burst', '2']);
    servers.push(server);
    const from = (realIp, localAddress = '127.0.0.1') =>
      send(`${server.url}/table/normal`, { headers: { 'X-Real-IP': realIp }, localAddress }).then((answer) => answer.status);
    assert.deepEqual([await from('10.0.0.1'), await from('10.0.0.1'), await from('10.0.0.1')], [200, 200, 429]);
    assert.equal(await from('10.0.0.2'), 200);
    // From an address that is no trusted proxy the header is the client's own say, not taken.
    assert.deepEqual([await from('10.0.0.3', '127.0.0.2'), await from('10.0.0.4', '127.0.0.2'),
      await from('10.0.0.5', '127.0.0.2')], [200, 200, 429]);
    assert.equal(await from('not an address'), 200); // the proxy's own bucket
  });
});
