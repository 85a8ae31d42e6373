// The page: the window's twin over the WebAssembly build of the core.
import './style.css';
import { showBox, showErrorBox } from './errorBox';
import { renderHelp } from './help';
import { MenuBar, plainCaption, type Menu } from './menus';
import { Tavrix, type CommandRow, type RunJson, type WindowText } from './module';
import { preparePrintout, prepareTypesetPrintout } from './print';
import { ResultField } from './resultField';
import { LinkTooLongToMake, MaxLinkLength, parseTaskFragment, taskFragment } from './taskLink';

// The window's pictures, copied by the build under their own names.
declare const __TAVRIX_ICONS__: string[];

const entry = document.getElementById('entry') as HTMLTextAreaElement;
const resultArea = document.getElementById('result') as HTMLDivElement;
const typesetRegion = document.getElementById('typeset') as HTMLDivElement;
const fractions = document.getElementById('fractions') as HTMLInputElement;
const numbers = document.getElementById('numbers') as HTMLInputElement;
const formulasView = document.getElementById('view-formulas') as HTMLInputElement;
const textView = document.getElementById('view-text') as HTMLInputElement;
const status = document.getElementById('status') as HTMLDivElement;

const ModuleFailed = 'Вычислительный модуль Tavrix не ответил. Очистите результаты или обновите страницу.';
const WholeModuleLoading = 'Загружается вычислительный модуль этой команды…';
// The second module, that of vectors and geometry and of eigenvalues, did not load (no network, no copy kept).
const WholeModuleFailed =
    'Не удалось загрузить вычислительный модуль этой команды. Проверьте подключение к сети и повторите команду.';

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
function labelControls(text: Record<string, WindowText>): void {
    const label = (id: string, name: string) => {
        document.getElementById(id)!.setAttribute('aria-label', text[name].caption);
    };
    const caption = (id: string, name: string) => {
        document.getElementById(id)!.textContent = text[name].caption;
    };
    label('menubar', 'mainmenu');
    label('toolbar', 'toolbar');
    label('entry', 'entry');
    (document.getElementById('entry') as HTMLTextAreaElement).placeholder = text.placeholder.caption;
    caption('clear', 'clear');
    label('mode', 'modename');
    caption('mode-caption', 'modegroup');
    caption('numbers-caption', 'numbers');
    caption('fractions-caption', 'fractions');
    label('view', 'viewname');
    caption('view-caption', 'viewgroup');
    caption('formulas-caption', 'formulas');
    caption('text-caption', 'text');
    label('result', 'result');
    label('typeset', 'result');
    label('status', 'status');
    caption('about-title', 'abouttitle');
    caption('help-title', 'helptitle');
}

// Offers the text as a file named `name` to save.
function download(name: string, text: string, type: string): void {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type }));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
}

function main(tavrix: Tavrix): void {
    const texts = tavrix.texts();
    const text = texts.window;
    labelControls(text);
    const result = new ResultField(resultArea, typesetRegion, text.resultstart.caption,
        textView.checked ? 'text' : 'formulas');
    for (const radio of [formulasView, textView])
        radio.addEventListener('change', () => result.setView(textView.checked ? 'text' : 'formulas'));
    const commands = texts.commands;
    // Read at the first command rather than at the start, which then need not load the locale's number data.
    let radix: string | undefined;

    // The command a copied link names: the one last run, or the one a link named.
    let lastCommand = commands[0].name;

    // What the status line said of the field's size, so that only that text is replaced.
    let fieldWarning: string | null = null;
    // While the whole core loads, the runs asked for wait behind it, in order;
    // the page is marked busy meanwhile.
    let waiting: Promise<void> | null = null;
    const later = (step: () => void) => {
        const next = (waiting ?? Promise.resolve()).then(step);
        waiting = next;
        document.body.dataset.busy = 'true';
        void next.finally(() => {
            if (waiting !== next) return;
            waiting = null;
            delete document.body.dataset.busy;
        });
    };
    const runCommand = (command: CommandRow) => {
        lastCommand = command.name;
        radix ??= localeRadix();
        // The task as it is at the key press, also when its run waits for the whole core.
        // The items later in either view: «Формулы» fetches a long run's a few at a time.
        const asked = [command.name, fractions.checked ? 'fractions' : 'numbers', radix, entry.value, true] as const;
        const attempt = (): boolean => {
            let run: RunJson | null;
            try {
                run = tavrix.run(...asked);
            } catch {
                // The module answers every run, also one it has no memory for; should it
                // still fail, the page stays as it was and says so.
                showErrorBox(ModuleFailed);
                return true;
            }
            if (run === null) return false;
            show(run);
            return true;
        };
        const load = () => {
            status.textContent = WholeModuleLoading;
            const done = () => {
                if (status.textContent === WholeModuleLoading) status.textContent = '';
            };
            return tavrix.loadWhole().then(() => {
                done();
                attempt();
            }, () => {
                done();
                showErrorBox(WholeModuleFailed);
            });
        };
        if (waiting !== null) later(() => (attempt() ? undefined : load()));
        else if (!attempt()) later(load);
    };
    const show = (run: RunJson) => {
        result.apply(run);
        // The lines appended before a failure stay, and are shown first.
        if (run.error !== null) showErrorBox(run.error);
        showFieldWarning(tavrix.fieldWarning());
    };
    const showFieldWarning = (warning: string | null) => {
        if (warning !== null) status.textContent = warning;
        else if (fieldWarning !== null && status.textContent === fieldWarning) status.textContent = '';
        fieldWarning = warning;
    };

    // Laid out when first asked for, so that it costs the start nothing.
    const helpBody = document.getElementById('help-body') as HTMLElement;
    const showHelp = () => {
        if (helpBody.childElementCount === 0) renderHelp(tavrix.help(), helpBody);
        showBox('help-box');
    };

    // The printout shows the view shown.
    const preparePrint = () => {
        if (result.shownView() === 'text') {
            preparePrintout(result.lines());
        } else {
            result.buildAll();
            prepareTypesetPrintout(typesetRegion);
        }
    };
    const printResults = () => {
        preparePrint();
        window.print();
    };
    const saveLatex = () => download('tavrix.tex', tavrix.latex(), 'application/x-tex');

    const item = (name: string, run: () => void) => ({
        Caption: text[name].caption, Shortcut: text[name].shortcut, Id: `menu-${name}`, Run: run,
    });
    // The window's «Выход» has no place in a browser tab.
    const menus: Menu[] = [
        {
            Caption: text.file.caption,
            Items: [item('print', printResults), item('pdf', printResults), item('latex', saveLatex)],
        },
        {
            Caption: text.solve.caption,
            Items: commands.map((command) => ({
                Caption: command.caption,
                Shortcut: command.shortcut,
                Id: `menu-${command.name}`,
                Run: () => runCommand(command),
                StartsGroup: command.startsGroup,
            })),
        },
        {
            Caption: text.help.caption,
            Items: [item('helptopics', showHelp), item('about', () => showBox('about-box'))],
        },
    ];
    new MenuBar(document.getElementById('menubar') as HTMLElement, menus);

    const toolbar = document.getElementById('toolbar') as HTMLDivElement;
    for (const name of texts.toolBar) {
        const command = commands.find((c) => c.name === name)!;
        const url = iconUrl(command.icon);
        if (url === undefined) continue;
        const button = document.createElement('button');
        button.type = 'button';
        button.id = `tool-${command.name}`;
        button.className = 'tool';
        button.title = command.hint;
        button.setAttribute('aria-label', command.hint);
        const picture = document.createElement('img');
        picture.src = url;
        picture.alt = '';
        picture.width = picture.height = 32;
        button.append(picture);
        button.addEventListener('click', () => runCommand(command));
        toolbar.append(button);
    }

    const clear = () => {
        result.clear();
        tavrix.clear();
        showFieldWarning(null);
    };
    // After the runs asked for before it, should they wait for the whole core.
    document.getElementById('clear')!.addEventListener('click', () => (waiting !== null ? later(clear) : clear()));
    document.getElementById('about-version')!.textContent = texts.about.version;
    document.getElementById('about-summary')!.textContent = texts.about.summary;
    // Printing from the browser's own menu lays out the same printout.
    window.addEventListener('beforeprint', preparePrint);

    const names = commands.map((command) => command.name);
    // The command of a link that has no tool button to take the focus: Enter
    // in the entry solves it until the student types or leaves the entry.
    let linkCommand: CommandRow | null = null;
    entry.addEventListener('keydown', (event) => {
        if (linkCommand === null || event.key !== 'Enter' || event.ctrlKey || event.altKey || event.shiftKey ||
            event.metaKey || event.isComposing) return;
        event.preventDefault();
        const command = linkCommand;
        linkCommand = null;
        runCommand(command);
    });
    for (const type of ['input', 'blur']) entry.addEventListener(type, () => { linkCommand = null; });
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
        const command = commands.find((c) => c.name === task.Command)!;
        const how = command.shortcut ? ` (${command.shortcut})` : '';
        status.textContent = `Задача из ссылки: «${plainCaption(command.caption)}»${how}.`;
        const button = document.getElementById(`tool-${command.name}`);
        if (button !== null) {
            button.focus();
        } else {
            entry.focus();
            linkCommand = command;
        }
    };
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

// The entry takes the focus at once: the first layout this needs is made
// while the module downloads and compiles, and what is typed meanwhile stays.
entry.focus();
Tavrix.load().then(main, () => {
    showErrorBox('Не удалось загрузить вычислительный модуль Tavrix. Обновите страницу.');
});
