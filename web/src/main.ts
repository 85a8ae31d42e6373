// The page: the window's twin over the WebAssembly build of the core.
import './style.css';
import { showBox, showErrorBox } from './errorBox';
import { renderHelp } from './help';
import { MenuBar, plainCaption, type Menu } from './menus';
import { Tavrix, type CommandRow } from './module';
import { preparePrintout } from './print';
import { ResultField } from './resultField';
import { LinkTooLongToMake, MaxLinkLength, parseTaskFragment, taskFragment } from './taskLink';

// The window's pictures, copied by the build under their own names.
declare const __TAVRIX_ICONS__: string[];

const entry = document.getElementById('entry') as HTMLTextAreaElement;
const resultArea = document.getElementById('result') as HTMLTextAreaElement;
const fractions = document.getElementById('fractions') as HTMLInputElement;
const numbers = document.getElementById('numbers') as HTMLInputElement;
const status = document.getElementById('status') as HTMLDivElement;

// The separator the browser's locale writes between the units and the
// fraction of a number; the core keeps the point when it is more than one byte.
function localeRadix(): string {
    const part = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === 'decimal');
    return part?.value ?? '.';
}

function iconUrl(name: string): string | undefined {
    return __TAVRIX_ICONS__.includes(name) ? `icons/${name}.svg` : undefined;
}

// The window's texts on the page's controls, from the core as the window takes them.
function labelControls(text: Map<string, { Caption: string }>): void {
    const label = (id: string, name: string) => {
        document.getElementById(id)!.setAttribute('aria-label', text.get(name)!.Caption);
    };
    const caption = (id: string, name: string) => {
        document.getElementById(id)!.textContent = text.get(name)!.Caption;
    };
    label('menubar', 'mainmenu');
    label('toolbar', 'toolbar');
    label('entry', 'entry');
    caption('clear', 'clear');
    label('mode', 'modename');
    caption('mode-caption', 'modegroup');
    caption('numbers-caption', 'numbers');
    caption('fractions-caption', 'fractions');
    label('result', 'result');
    label('status', 'status');
    caption('about-title', 'abouttitle');
    caption('help-title', 'helptitle');
    resultArea.value = text.get('resultstart')!.Caption;
}

function main(tavrix: Tavrix): void {
    const text = tavrix.windowTexts();
    labelControls(text);
    const result = new ResultField(resultArea);
    const commands = tavrix.commands();
    // Read at the first command rather than at the start, which then need not load the locale's number data.
    let radix: string | undefined;

    // The command a copied link names: the one last run, or the one a link named.
    let lastCommand = commands[0].Name;

    const runCommand = (command: CommandRow) => {
        lastCommand = command.Name;
        radix ??= localeRadix();
        const outcome = tavrix.run(command.Name, fractions.checked, radix, entry.value);
        result.apply(outcome);
        // The lines appended before a failure stay, and are shown first.
        if (outcome.Error !== null) showErrorBox(outcome.Error);
    };

    // Laid out when first asked for, so that it costs the start nothing.
    const helpBody = document.getElementById('help-body') as HTMLElement;
    const showHelp = () => {
        if (helpBody.childElementCount === 0) renderHelp(tavrix.helpHtml(), helpBody);
        showBox('help-box');
    };

    const printResults = () => {
        preparePrintout(result.lines());
        window.print();
    };

    const item = (name: string, run: () => void) => ({ ...text.get(name)!, Id: `menu-${name}`, Run: run });
    // The window's «Выход» has no place in a browser tab.
    const menus: Menu[] = [
        { Caption: text.get('file')!.Caption, Items: [item('print', printResults), item('pdf', printResults)] },
        {
            Caption: text.get('solve')!.Caption,
            Items: commands.map((command) => ({
                Caption: command.Caption,
                Shortcut: command.Shortcut,
                Id: `menu-${command.Name}`,
                Run: () => runCommand(command),
                StartsGroup: command.StartsGroup,
            })),
        },
        {
            Caption: text.get('help')!.Caption,
            Items: [item('helptopics', showHelp), item('about', () => showBox('about-box'))],
        },
    ];
    new MenuBar(document.getElementById('menubar') as HTMLElement, menus);

    const toolbar = document.getElementById('toolbar') as HTMLDivElement;
    for (const name of tavrix.toolBar()) {
        const command = commands.find((c) => c.Name === name)!;
        const url = iconUrl(command.Icon);
        if (url === undefined) continue;
        const button = document.createElement('button');
        button.type = 'button';
        button.id = `tool-${command.Name}`;
        button.className = 'tool';
        button.title = command.Hint;
        button.setAttribute('aria-label', command.Hint);
        const picture = document.createElement('img');
        picture.src = url;
        picture.alt = '';
        picture.width = picture.height = 32;
        button.append(picture);
        button.addEventListener('click', () => runCommand(command));
        toolbar.append(button);
    }

    document.getElementById('clear')!.addEventListener('click', () => result.clear());
    const [version, summary] = tavrix.aboutLines();
    document.getElementById('about-version')!.textContent = version;
    document.getElementById('about-summary')!.textContent = summary;
    // Printing from the browser's own menu lays out the same printout.
    window.addEventListener('beforeprint', () => preparePrintout(result.lines()));

    const names = commands.map((command) => command.Name);
    const openTaskLink = () => {
        const task = parseTaskFragment(location.hash, names);
        if (task === null) return;
        if (typeof task === 'string') {
            // Nothing changes: the entry and the mode stay as they were.
            showErrorBox(task);
            return;
        }
        entry.value = task.Entry;
        lastCommand = task.Command;
        (task.Mode === 'fractions' ? fractions : numbers).checked = true;
        const command = commands.find((c) => c.Name === task.Command)!;
        const how = command.Shortcut ? ` (${command.Shortcut})` : '';
        status.textContent = `Задача из ссылки: «${plainCaption(command.Caption)}»${how}.`;
        (document.getElementById(`tool-${command.Name}`) ?? entry).focus();
    };
    entry.focus();
    openTaskLink();
    window.addEventListener('hashchange', openTaskLink);

    document.getElementById('copy-link')!.addEventListener('click', async () => {
        const fragment = taskFragment({
            Command: lastCommand,
            Mode: fractions.checked ? 'fractions' : 'numbers',
            Entry: entry.value,
        });
        // A link the page itself would refuse is not made.
        if (fragment.length > MaxLinkLength) {
            status.textContent = LinkTooLongToMake;
            return;
        }
        history.replaceState(null, '', fragment);
        const link = location.href;
        try {
            await navigator.clipboard.writeText(link);
            status.textContent = 'Ссылка на задачу скопирована.';
        } catch {
            status.textContent = 'Ссылка на задачу — в адресной строке: скопируйте её оттуда.';
        }
    });

    performance.mark('tavrix-ready');
    document.body.dataset.ready = 'true';
    registerOfflineCopy();
}

// Registered once the page is ready for input: the worker's first install
// fetches every file of the page again, which must not compete with the
// module's own download and compilation.
function registerOfflineCopy(): void {
    if (!('serviceWorker' in navigator) || !import.meta.env.PROD) return;
    navigator.serviceWorker.register('./sw.js').catch(() => {
        // Without a service worker the page still works, only not offline.
    });
}

Tavrix.load().then(main, () => {
    showErrorBox('Не удалось загрузить вычислительный модуль Tavrix. Обновите страницу.');
});
