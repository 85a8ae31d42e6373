// The menu bar and the keyboard shortcuts of the page's menu items.

export interface MenuItem {
    Caption: string; // with "&" before the access letter
    Shortcut: string; // "Ctrl+G", "Ctrl+Shift+S", "F1", or empty
    Id: string; // the item's element id, for tests and links
    Run: () => void;
    StartsGroup?: boolean; // a separator sets it off from the item before
}

export interface Menu {
    Caption: string;
    Items: MenuItem[];
}

// The caption with its access letter underlined, built as text nodes.
export function captionNodes(caption: string): Node[] {
    const amp = caption.indexOf('&');
    if (amp < 0 || amp + 1 >= caption.length) return [document.createTextNode(caption)];
    const letter = document.createElement('u');
    letter.textContent = caption[amp + 1];
    return [document.createTextNode(caption.slice(0, amp)), letter, document.createTextNode(caption.slice(amp + 2))];
}

export function plainCaption(caption: string): string {
    return caption.replace('&', '');
}

// The key of a shortcut as KeyboardEvent.code names it, so that a shortcut
// works whatever the keyboard layout (Ctrl+G is the same key on a Russian one).
function matches(shortcut: string, event: KeyboardEvent): boolean {
    if (shortcut === '') return false;
    const parts = shortcut.split('+');
    const key = parts[parts.length - 1];
    const ctrl = parts.includes('Ctrl');
    const shift = parts.includes('Shift');
    if (event.ctrlKey !== ctrl || event.shiftKey !== shift || event.altKey || event.metaKey) return false;
    if (/^F\d+$/.test(key)) return event.code === key;
    return event.code === `Key${key}` || event.code === `Digit${key}`;
}

export class MenuBar {
    private open: HTMLElement | null = null;

    constructor(private readonly bar: HTMLElement, private readonly menus: Menu[]) {
        for (const menu of menus) this.addMenu(menu);
        document.addEventListener('click', (event) => {
            if (this.open && !this.bar.contains(event.target as Node)) this.close();
        });
        document.addEventListener('keydown', (event) => this.onKey(event));
    }

    private addMenu(menu: Menu): void {
        const holder = document.createElement('div');
        holder.className = 'menu';
        const title = document.createElement('button');
        title.type = 'button';
        title.className = 'menu-title';
        title.setAttribute('role', 'menuitem');
        title.setAttribute('aria-haspopup', 'menu');
        title.setAttribute('aria-expanded', 'false');
        title.append(...captionNodes(menu.Caption));
        const list = document.createElement('div');
        list.className = 'menu-list';
        list.setAttribute('role', 'menu');
        list.setAttribute('aria-label', plainCaption(menu.Caption));
        list.hidden = true;
        for (const item of menu.Items) {
            if (item.StartsGroup && list.childElementCount > 0) {
                const line = document.createElement('div');
                line.className = 'menu-separator';
                line.setAttribute('role', 'separator');
                list.append(line);
            }
            const entry = document.createElement('button');
            entry.type = 'button';
            entry.id = item.Id;
            entry.className = 'menu-item';
            entry.setAttribute('role', 'menuitem');
            entry.setAttribute('aria-label', plainCaption(item.Caption));
            if (item.Shortcut) entry.setAttribute('aria-keyshortcuts', item.Shortcut.replace('Ctrl', 'Control'));
            const caption = document.createElement('span');
            caption.append(...captionNodes(item.Caption));
            const keys = document.createElement('span');
            keys.className = 'menu-keys';
            keys.textContent = item.Shortcut;
            entry.append(caption, keys);
            entry.addEventListener('click', () => {
                this.close();
                item.Run();
            });
            list.append(entry);
        }
        title.addEventListener('click', () => {
            if (this.open === list) this.close();
            else this.show(list, title);
        });
        holder.append(title, list);
        this.bar.append(holder);
    }

    private show(list: HTMLElement, title: HTMLElement): void {
        this.close();
        list.hidden = false;
        title.setAttribute('aria-expanded', 'true');
        this.open = list;
        (list.querySelector('button') as HTMLButtonElement | null)?.focus();
    }

    private close(): void {
        if (!this.open) return;
        this.open.hidden = true;
        this.open.previousElementSibling?.setAttribute('aria-expanded', 'false');
        this.open = null;
    }

    private onKey(event: KeyboardEvent): void {
        if (this.open && (event.key === 'ArrowDown' || event.key === 'ArrowUp')) {
            const items = [...this.open.querySelectorAll('button')];
            const at = items.indexOf(document.activeElement as HTMLButtonElement);
            const step = event.key === 'ArrowDown' ? 1 : items.length - 1;
            items[(at + step) % items.length]?.focus();
            event.preventDefault();
            return;
        }
        if (this.open && event.key === 'Escape') {
            const title = this.open.previousElementSibling as HTMLElement | null;
            this.close();
            title?.focus();
            event.preventDefault();
            return;
        }
        // A modal box takes every key while it is open, as in the window.
        if (document.querySelector('dialog[open]')) return;
        for (const menu of this.menus)
            for (const item of menu.Items)
                if (matches(item.Shortcut, event)) {
                    event.preventDefault();
                    this.close();
                    item.Run();
                    return;
                }
    }
}
