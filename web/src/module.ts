// The page's side of the WebAssembly module: one run of a command, and the
// texts the module exports for the page's menus, tool bar and help.
import createTavrix from '@module/tavrix.mjs';
import wasmUrl from '@module/tavrix.wasm?url';

interface ModuleExports {
    HEAPU8: Uint8Array;
    _malloc(size: number): number;
    _free(pointer: number): void;
    _tavrix_run(
        command: number, commandSize: number, fractionMode: number,
        radix: number, radixSize: number, entry: number, entrySize: number): number;
    _tavrix_lines(): number;
    _tavrix_lines_size(): number;
    _tavrix_error(): number;
    _tavrix_error_size(): number;
    _tavrix_command_table(): number;
    _tavrix_tool_bar(): number;
    _tavrix_window_texts(): number;
    _tavrix_help_html(): number;
    _tavrix_about_text(): number;
}

// One command as the menu, the tool bar and the shortcuts show it.
export interface CommandRow {
    Name: string; // the tavrix-cli name, also used in a task link
    Caption: string; // with "&" before the access letter
    Shortcut: string; // "Ctrl+G", or empty
    Hint: string; // the tool button's hint, or empty when it has no tool button
    Icon: string; // the tool button's picture name, or empty
    StartsGroup: boolean; // a separator sets it off from the command before
}

// What one run did to the result field.
export interface RunOutcome {
    Replaced: boolean; // the command emptied or replaced the field before appending
    // The appended lines parted by LF (none after the last), or null when the
    // command appended none; without that last LF, the field takes the text as
    // it is rather than a copy cut from it.
    Lines: string | null;
    Error: string | null; // the error box's text when the command failed
}

const utf8 = new TextDecoder('utf-8');
const encoder = new TextEncoder();

// The bytes of a command's lines decoded at a time (see Tavrix.text).
const DecodedSlice = 16384;

export class Tavrix {
    private constructor(private readonly module: ModuleExports) {}

    static async load(): Promise<Tavrix> {
        const module = (await createTavrix({
            locateFile: (path: string) => (path.endsWith('.wasm') ? wasmUrl : path),
        })) as ModuleExports;
        return new Tavrix(module);
    }

    run(command: string, fractionMode: boolean, radix: string, entry: string): RunOutcome {
        const m = this.module;
        const texts = [command, radix, entry].map((text) => encoder.encode(text));
        const pointers = texts.map((bytes) => m._malloc(Math.max(bytes.length, 1)));
        try {
            texts.forEach((bytes, i) => m.HEAPU8.set(bytes, pointers[i]));
            const status = m._tavrix_run(
                pointers[0], texts[0].length, fractionMode ? 1 : 0,
                pointers[1], texts[1].length, pointers[2], texts[2].length);
            if (status < 0) throw new Error(`unknown command ${command}`);
            // Each line the module returns is followed by LF.
            const linesSize = m._tavrix_lines_size();
            return {
                Replaced: (status & 1) !== 0,
                Lines: linesSize === 0 ? null : this.text(m._tavrix_lines(), linesSize - 1),
                Error: (status & 2) !== 0 ? this.text(m._tavrix_error(), m._tavrix_error_size()) : null,
            };
        } finally {
            pointers.forEach((pointer) => m._free(pointer));
        }
    }

    // The commands in menu order: one line each, fields parted by tabs.
    commands(): CommandRow[] {
        return this.zeroEnded(this.module._tavrix_command_table())
            .split('\n')
            .filter((line) => line !== '')
            .map((line) => {
                const [Name, Caption, Shortcut, Hint, Icon, Group] = line.split('\t');
                return { Name, Caption, Shortcut, Hint, Icon, StartsGroup: Group === '1' };
            });
    }

    // The tavrix-cli names of the commands with a tool button, in the tool bar's order.
    toolBar(): string[] {
        return this.zeroEnded(this.module._tavrix_tool_bar()).split('\n').filter((name) => name !== '');
    }

    // The texts of the window's controls and menus (captions with their "&",
    // and the shortcuts of menu items), by the page's name for each.
    windowTexts(): Map<string, { Caption: string; Shortcut: string }> {
        const texts = new Map<string, { Caption: string; Shortcut: string }>();
        for (const line of this.zeroEnded(this.module._tavrix_window_texts()).split('\n')) {
            const [name, Caption, Shortcut] = line.split('\t');
            if (line !== '') texts.set(name, { Caption, Shortcut });
        }
        return texts;
    }

    helpHtml(): string {
        return this.zeroEnded(this.module._tavrix_help_html());
    }

    // The About box's version line and summary.
    aboutLines(): [string, string] {
        const pointer = this.module._tavrix_about_text();
        const version = this.zeroEnded(pointer);
        return [version, this.zeroEnded(pointer + encoder.encode(version).length + 1)];
    }

    private text(pointer: number, size: number): string {
        // The heap may have grown during the run: read the current view.
        const bytes = this.module.HEAPU8.subarray(pointer, pointer + size);
        // The browser copies a slice that is ASCII throughout into a string as
        // it is, but decodes a slice with any other byte character by character.
        // A run's lines are digits and signs with a Russian word here and there:
        // decoded in slices, only the few slices with a word pay for it. The
        // streaming decoder joins a character that straddles two slices.
        const decoder = new TextDecoder('utf-8');
        let text = '';
        for (let start = 0; start < size; start += DecodedSlice)
            text += decoder.decode(bytes.subarray(start, start + DecodedSlice), { stream: true });
        return text + decoder.decode();
    }

    private zeroEnded(pointer: number): string {
        const heap = this.module.HEAPU8;
        return utf8.decode(heap.subarray(pointer, heap.indexOf(0, pointer)));
    }
}
