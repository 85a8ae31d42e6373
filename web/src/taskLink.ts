// A link to a task: the entry text, the mode and the command in the page's
// address fragment, "#command=gauss&mode=fractions&entry=1%2C2%0A3%2C4".

export interface Task {
    Command: string;
    Mode: 'fractions' | 'numbers';
    Entry: string;
}

// A task link longer than this is refused: it would be no task a teacher
// sends, and its text would have to be held twice over.
export const MaxLinkLength = 100_000;

export const LinkTooLong =
    'Ссылка на задачу слишком длинная (больше 100 000 знаков). Задача из ссылки не загружена.';
export const LinkTooLongToMake = 'Задача слишком длинная для ссылки (больше 100 000 знаков в адресе).';
export const LinkBroken = 'Ссылка на задачу повреждена. Задача из ссылки не загружена.';

export function taskFragment(task: Task): string {
    const enc = encodeURIComponent;
    return `#command=${enc(task.Command)}&mode=${task.Mode}&entry=${enc(task.Entry)}`;
}

// The task a fragment carries, nothing for a fragment without one, or the
// message that refuses it. Every key must be known and given once.
export function parseTaskFragment(fragment: string, commands: string[]): Task | null | string {
    if (fragment === '' || fragment === '#') return null;
    if (fragment.length > MaxLinkLength) return LinkTooLong;
    const fields = new Map<string, string>();
    for (const part of fragment.replace(/^#/, '').split('&')) {
        const equals = part.indexOf('=');
        if (equals < 0) return LinkBroken;
        const key = part.slice(0, equals);
        let value: string;
        try {
            value = decodeURIComponent(part.slice(equals + 1));
        } catch {
            return LinkBroken;
        }
        if (!['command', 'mode', 'entry'].includes(key) || fields.has(key)) return LinkBroken;
        fields.set(key, value);
    }
    const command = fields.get('command');
    const mode = fields.get('mode') ?? 'fractions';
    const entry = fields.get('entry');
    if (command === undefined || entry === undefined || !commands.includes(command)) return LinkBroken;
    if (mode !== 'fractions' && mode !== 'numbers') return LinkBroken;
    return { Command: command, Mode: mode, Entry: entry };
}
