// The page's side of the WebAssembly module: requests and answers as JSON
// through the module's one export.
import createTavrix from '@module/tavrix.mjs';
import wasmUrl from '@module/tavrix.wasm?url';
import wholeWasmUrl from '@module/tavrix-full.wasm?url';
import type { Item } from './worked';

interface ModuleExports {
    HEAPU8: Uint8Array;
    _malloc(size: number): number;
    _free(pointer: number): void;
    _tavrix_request(request: number, size: number): number;
}

// One command as the menu, the tool bar and the shortcuts show it.
export interface CommandRow {
    name: string; // the tavrix-cli name, also used in a task link
    caption: string; // with "&" before the access letter
    shortcut: string; // "Ctrl+G", or empty
    hint: string; // the tool button's hint, or empty when it has no tool button
    icon: string; // the tool button's picture name, or empty
    startsGroup: boolean; // a separator sets it off from the command before
}

// A control's or a menu item's text (a caption with its "&").
export interface WindowText {
    caption: string;
    shortcut: string;
}

// Everything the page shows beside the results, as the core has it.
export interface Texts {
    commands: CommandRow[];
    toolBar: string[]; // the tavrix-cli names of the tool buttons, in order
    window: Record<string, WindowText>; // by the page's name for each control
    about: { version: string; summary: string };
}

// The version of the run's JSON that this page reads (the README's
// --format json); a module of another version is one the page cannot use.
export const RunJsonVersion = 2;

// A run as the module answers it (tavrix-cli --format json prints the same).
export interface RunJson {
    version: number;
    command: string;
    mode: 'fractions' | 'numbers';
    replaced: boolean; // the command emptied or replaced the field before appending
    // The run's heading for «Формулы» and its printout: the command's caption,
    // the task as typed (lines parted by LF, cut for a heading) and the task in
    // parts, its rows of numbers as matrices of cells, every other line as text.
    heading: {
        command: string;
        task: string;
        parts: ({ rows: (string | [string, string])[][] } | { text: string })[];
    } | null;
    // The worked solution's items, read when first asked for: «Текст» never
    // needs the largest runs' hundreds of thousands of entries as objects.
    items: () => Item[];
    serial: number | null; // the module's number of the run when its items came later
    weight: number; // what a typeset face must lay out (see the README)
    // A request to the module that made the run (a long run's outline and its
    // items): the runs shown before the whole core loaded stay the small module's.
    request: (request: Record<string, string>) => unknown;
    text: string; // the appended lines, each followed by LF
    error: string | null; // the error box's text when the command failed
}

// The bytes of an answer decoded at a time (see Tavrix.decode).
const DecodedSlice = 16384;

const encoder = new TextEncoder();

// A run as the page asks for it.
interface RunRequest {
    command: string;
    mode: 'fractions' | 'numbers';
    radix: string;
    entry: string;
    itemsLater: boolean;
}

// One instance of a module, with the session it keeps.
class Session {
    constructor(private readonly module: ModuleExports) {}

    // The run's answer; null when this module leaves the command to the whole core.
    run(run: RunRequest): RunJson | null {
        const request: Record<string, string> = {
            op: 'run', command: run.command, mode: run.mode, radix: run.radix, entry: run.entry,
        };
        if (run.itemsLater) request.items = 'later';
        const answer = this.request(request) as Omit<RunJson, 'items' | 'serial' | 'request'> &
            { items?: Item[] | number; elsewhere?: true };
        if (answer.elsewhere === true) return null;
        if (answer.items === undefined) throw new Error(`no run of ${run.command}`);
        if (answer.version !== RunJsonVersion) throw new Error(`a run of version ${answer.version}`);
        const { items } = answer;
        let read: Item[] | undefined = typeof items === 'number' ? undefined : items;
        return {
            ...answer,
            items: () => (read ??= typeof items === 'number' ? this.items(items) : items),
            serial: typeof items === 'number' ? items : null,
            request: (asked) => this.request(asked),
        };
    }

    // The items of the run the module numbered `serial`.
    private items(serial: number): Item[] {
        return (this.request({ op: 'items', run: String(serial) }) as { items: Item[] }).items;
    }

    request(request: Record<string, string>): unknown {
        return JSON.parse(this.answer(request));
    }

    private answer(request: Record<string, string>): string {
        const m = this.module;
        const bytes = encoder.encode(JSON.stringify(request));
        const pointer = m._malloc(Math.max(bytes.length, 1));
        try {
            m.HEAPU8.set(bytes, pointer);
            const answer = m._tavrix_request(pointer, bytes.length);
            // The heap may have grown during the request: read the current view.
            const heap = m.HEAPU8;
            return decode(heap.subarray(answer, heap.indexOf(0, answer)));
        } finally {
            m._free(pointer);
        }
    }
}

// The page's computing core. It starts with the small module, which has every
// command but vectors and geometry and eigenvalues; the first run of one of
// those loads the whole core, which redoes the runs the result field holds,
// so that its session (the LaTeX of the whole field, the field's size) is the
// one the field shows, and answers every request from then on. The runs shown
// before keep fetching their items from the module that made them.
export class Tavrix {
    private whole: Promise<Session> | null = null;
    // The runs of the small module the result field holds, in order: since
    // the page last emptied it, or from the last run that replaced its content.
    private held: RunRequest[] = [];
    // Until the page first empties its field, which the whole core's session then does too.
    private fresh = true;

    private constructor(private readonly start: Session, private current: Session) {}

    static async load(): Promise<Tavrix> {
        const module = (await createTavrix({
            locateFile: (path: string) => (path.endsWith('.wasm') ? wasmUrl : path),
        })) as ModuleExports;
        const session = new Session(module);
        return new Tavrix(session, session);
    }

    // A run. With `itemsLater` (as the page asks in either view) the module
    // leaves the items out and hands them over only when first asked for.
    // Null when the command is the whole core's and that is not loaded yet (see loadWhole).
    run(command: string, mode: 'fractions' | 'numbers', radix: string, entry: string, itemsLater = false):
        RunJson | null {
        const request = { command, mode, radix, entry, itemsLater };
        const run = this.current.run(request);
        if (run !== null && this.current === this.start) {
            if (run.replaced) this.held = [];
            this.held.push(request);
        }
        return run;
    }

    // Loads the whole core once and moves the session to it; a failed load
    // (no network, and no copy kept) may be tried again.
    loadWhole(): Promise<void> {
        this.whole ??= import('@module/tavrix-full.mjs')
            .then(({ default: createWhole }) => createWhole({
                locateFile: (path: string) => (path.endsWith('.wasm') ? wholeWasmUrl : path),
            }))
            .then((module) => {
                const whole = new Session(module as ModuleExports);
                if (!this.fresh) whole.request({ op: 'clear' });
                for (const run of this.held) whole.run({ ...run, itemsLater: true });
                this.held = [];
                this.current = whole;
                return whole;
            });
        const loading = this.whole;
        return loading.then(() => undefined, (error: unknown) => {
            if (this.whole === loading) this.whole = null;
            throw error;
        });
    }

    texts(): Texts {
        return this.start.request({ op: 'texts' }) as Texts;
    }

    // The help window's HTML.
    help(): string {
        return (this.start.request({ op: 'help' }) as { help: string }).help;
    }

    // The status line's warning when the result field is nearly full, or null.
    fieldWarning(): string | null {
        return (this.current.request({ op: 'field' }) as { warning: string | null }).warning;
    }

    // The LaTeX document of everything in the result field.
    latex(): string {
        return (this.current.request({ op: 'latex' }) as { latex: string }).latex;
    }

    // The page emptied its result field: both sessions forget their runs.
    clear(): void {
        this.held = [];
        this.fresh = false;
        this.start.request({ op: 'clear' });
        if (this.current !== this.start) this.current.request({ op: 'clear' });
    }
}

// The browser copies a slice that is ASCII throughout into a string as it is,
// but decodes a slice with any other byte character by character. A run's
// answer is digits and signs with a Russian word here and there: decoded in
// slices, only the few slices with a word pay for it. The streaming decoder
// joins a character that straddles two slices.
function decode(bytes: Uint8Array): string {
    const decoder = new TextDecoder('utf-8');
    let text = '';
    for (let start = 0; start < bytes.length; start += DecodedSlice)
        text += decoder.decode(bytes.subarray(start, start + DecodedSlice), { stream: true });
    return text + decoder.decode();
}
