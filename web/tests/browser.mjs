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
    const close = async () => {
        await context.close();
        rmSync(profile, { recursive: true, force: true });
    };
    return { context, close };
}
