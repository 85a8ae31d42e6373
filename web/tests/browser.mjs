// Starting Debian's Chromium through playwright-core, headless, with a fresh
// profile: no browser is ever downloaded.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

export const ChromiumPath = process.env.TAVRIX_CHROMIUM ?? '/usr/bin/chromium';

const Flags = [
    '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

const shared = new Map();

// A browser for each set of options, shared by the tests that ask for the same
// (each test opens its own page in it); closed at the end of the run.
export async function sharedBrowser(options = {}) {
    const key = JSON.stringify(options);
    if (!shared.has(key)) shared.set(key, launchBrowser(options));
    return shared.get(key);
}

export async function closeSharedBrowsers() {
    for (const browser of shared.values()) await (await browser).close();
    shared.clear();
}

// A persistent context, since service workers and their caches live in a profile.
export async function launchBrowser(options = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'tavrix-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: ChromiumPath,
        headless: true,
        args: Flags,
        locale: options.locale ?? 'en-US',
        viewport: options.viewport ?? { width: 1024, height: 768 },
        serviceWorkers: options.serviceWorkers ?? 'block',
    });
    context.setDefaultTimeout(15_000);
    const close = async () => {
        await context.close();
        rmSync(profile, { recursive: true, force: true });
    };
    return { context, close };
}
