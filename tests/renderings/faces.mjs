// The typeset faces of a run read back into what they say: the sequence of
// values, symbols, relations, signs and words, in reading order. Each face is
// read by its own structure (the LaTeX by its commands and groups, the rich
// text by its tags, the page's MathML by its elements), down to leaves of
// text; one lexer then reads every leaf alike. Two faces of one run must give
// the same sequence: a face that drops or adds a step, a value or a sign
// differs from the others there.
//
// What is no part of the sequence: spacing, brackets, bars, «·» and
// punctuation, which the faces set each their own way, phantoms and struts
// (set but never seen), the figures (drawn, with labels of their own), and
// what the page says to a screen reader only.

// ---- The leaves' lexer ----

const Relations = new Map([['=', '='], ['≈', '≈'], ['≠', '≠'], ['~', '∼'], ['∼', '∼'], ['⇒', '⇒'], ['→', '→'],
    ['↔', '↔'], ['≤', '≤'], ['≥', '≥'], ['<', '<'], ['>', '>']]);
const Superscripts = new Map([['¹', '1'], ['²', '2'], ['³', '3'], ['⁴', '4']]);
const Signs = new Map([['-', '−'], ['−', '−'], ['+', '+'], ['±', '±']]);

// The atoms of one leaf: "n:12,5" a number (digits, one separator between
// digits), "s:A" a Latin or Greek letter, "w:слово" a run of
// Cyrillic letters, "r:=" a relation, "o:−" a sign.
export function leafAtoms(text, atoms = []) {
    const chars = [...text];
    for (let i = 0; i < chars.length;) {
        const c = chars[i];
        if (/[0-9]/.test(c)) {
            // Digits, with one separator between two digits ("12,5"; "1, 2" is two numbers).
            let end = i + 1;
            let separated = false;
            for (; end < chars.length; ++end) {
                if (/[0-9]/.test(chars[end])) continue;
                if (separated || !/[.,]/.test(chars[end]) || !/[0-9]/.test(chars[end + 1] ?? '')) break;
                separated = true;
            }
            atoms.push('n:' + chars.slice(i, end).join(''));
            i = end;
        } else if (/[A-Za-z\u0370-\u03ff]/.test(c)) {
            // A letter at a time, as math sets letters side by side (AB, λE, Adj),
            // whether a face writes them as one name or each as its own.
            atoms.push('s:' + c);
            ++i;
        } else if (/[\u0400-\u04ff]/.test(c)) {
            let end = i + 1;
            while (end < chars.length && /[\u0400-\u04ff]/.test(chars[end])) ++end;
            atoms.push('w:' + chars.slice(i, end).join(''));
            i = end;
        } else if (Superscripts.has(c)) {
            atoms.push('n:' + Superscripts.get(c));
            ++i;
        } else {
            if (Relations.has(c)) atoms.push('r:' + Relations.get(c));
            else if (Signs.has(c)) atoms.push('o:' + Signs.get(c));
            ++i;
        }
    }
    return atoms;
}

export function atomsOfLeaves(leaves) {
    const atoms = [];
    for (const leaf of leaves) leafAtoms(leaf, atoms);
    return atoms;
}

// ---- LaTeX ----

// Commands that stand for a character.
const LatexSymbols = {
    cdot: '·', Delta: 'Δ', lambda: 'λ', alpha: 'α', beta: 'β', gamma: 'γ', delta: 'δ', mu: 'μ', varphi: 'φ',
    pi: 'π', sigma: 'σ', omega: 'ω', varepsilon: 'ε', zeta: 'ζ', eta: 'η', theta: 'θ', iota: 'ι', kappa: 'κ',
    nu: 'ν', xi: 'ξ', rho: 'ρ', varsigma: 'ς', tau: 'τ', upsilon: 'υ', chi: 'χ', psi: 'ψ', Phi: 'Φ',
    Sigma: 'Σ', Omega: 'Ω', sim: '∼', approx: '≈', neq: '≠', Rightarrow: '⇒', to: '→', leftrightarrow: '↔',
    pm: '±', times: '×', le: '≤', ge: '≥', surd: '√', circ: '°', textnumero: '№', ldots: '…', colon: ':',
    textbackslash: '\\', textasciicircum: '^', textasciitilde: '~',
};
// Commands whose arguments are read, and those whose arguments are set but
// never seen or say no value (a phantom, an array's column types, a length).
const LatexReadArguments = { text: 1, textbf: 1, emph: 1, boxed: 1, fbox: 1, ensuremath: 1, mathrel: 1, vec: 1,
    overrightarrow: 1, frac: 2, dfrac: 2, sqrt: 1, section: 1, wordbreak: 0 };
const LatexDropArguments = { phantom: 1, vphantom: 1, renewcommand: 2, rule: 2, hspace: 1, vspace: 1,
    setlength: 2, usepackage: 1 };

const CommandName = /[A-Za-z]+/y;
const Dimension = /=[0-9.]*(\\[A-Za-z]+)?/y;

// The leaves of a LaTeX document's body (\begin{document} to \end{document}).
export function latexLeaves(tex) {
    const begin = tex.indexOf('\\begin{document}');
    const end = tex.lastIndexOf('\\end{document}');
    let body = tex.slice(begin + '\\begin{document}'.length, end);
    // A comment (the line breaks inside long words and numbers) ends with its line.
    body = body.replace(/(^|[^\\])%[^\n]*\n[ \t]*/g, '$1');
    // The figures are drawn: their labels are no part of the working.
    body = body.replace(/\\begin\{tikzpicture\}[\s\S]*?\\end\{tikzpicture\}/g, ' ');
    const leaves = [];
    let leaf = '';
    const cut = () => {
        if (leaf !== '') leaves.push(leaf);
        leaf = '';
    };
    let i = 0;
    // A group from i ('{'), returned whole, i past its '}'.
    const group = () => {
        let depth = 0;
        const start = i;
        for (; i < body.length; ++i) {
            if (body[i] === '\\') {
                ++i;
            } else if (body[i] === '{') {
                ++depth;
            } else if (body[i] === '}' && --depth === 0) {
                ++i;
                return body.slice(start + 1, i - 1);
            }
        }
        return body.slice(start + 1);
    };
    const skipSpaces = () => {
        while (body[i] === ' ' || body[i] === '\n') ++i;
    };
    const read = (text) => {
        // The arguments read as leaves of their own.
        cut();
        for (const inner of latexLeaves(`\\begin{document}${text}\\end{document}`)) leaves.push(inner);
    };
    while (i < body.length) {
        const c = body[i];
        if (c === '\\') {
            CommandName.lastIndex = i + 1;
            const name = CommandName.exec(body)?.[0];
            if (name === undefined) {
                // \{ \} \$ \% \# \& \_: the character; \\, \, \; \  \[ \] \( \): a break.
                const next = body[i + 1];
                if ('{}$%#&_'.includes(next)) leaf += next;
                else cut();
                i += 2;
                continue;
            }
            i += 1 + name.length;
            if (body[i] === '*') ++i;
            if (name in LatexSymbols) {
                if (body.startsWith('{}', i)) i += 2;
                // A letter or a sign of its own: never one word with what follows.
                cut();
                leaf += LatexSymbols[name];
                cut();
            } else if (name in LatexReadArguments) {
                for (let a = 0; a < LatexReadArguments[name]; ++a) {
                    skipSpaces();
                    if (body[i] === '{') read(group());
                }
                if (name === 'wordbreak') {
                    // A break inside a word: no part of what the word says.
                    if (body.startsWith('{}', i)) i += 2;
                } else {
                    cut();
                }
            } else if (name in LatexDropArguments) {
                for (let a = 0; a < LatexDropArguments[name]; ++a) {
                    skipSpaces();
                    if (body[i] === '{') group();
                }
                cut();
            } else if (name === 'parbox') {
                // A box's width, then what it holds.
                skipSpaces();
                if (body[i] === '{') group();
                skipSpaces();
                if (body[i] === '{') read(group());
                cut();
            } else if (name === 'begin') {
                // An environment's name, and an array's column types.
                const environment = group();
                if (environment === 'array' && body[i] === '{') group();
                cut();
            } else if (name === 'end') {
                group();
                cut();
            } else if (name === 'hangindent' || name === 'hangafter') {
                // A paragraph's shape: "=2\mathindent", "=1".
                Dimension.lastIndex = i;
                i += Dimension.exec(body)?.[0].length ?? 0;
                cut();
            } else if (name === 'left' || name === 'right') {
                // The bracket after it.
                i += body[i] === '\\' ? 2 : 1;
                cut();
            } else {
                // Spacing and paragraphs (\quad, \par, \medskip, \noindent, \displaystyle, ...).
                if (body.startsWith('{}', i)) i += 2;
                cut();
            }
        } else if (c === '{') {
            // A decimal comma is braced so that it takes no space: part of its number.
            if (body.startsWith('{,}', i)) {
                leaf += ',';
                i += 3;
            } else if (body.startsWith("{''}", i)) {
                leaf += '"';
                i += 4;
            } else {
                cut();
                read(group());
            }
        } else if (c === '}' || c === '&' || c === '^' || c === '_' || c === '\n') {
            cut();
            ++i;
        } else if (c === '~') {
            // A tie: a space.
            cut();
            ++i;
        } else if (body.startsWith('<<', i) || body.startsWith('>>', i)) {
            leaf += body[i] === '<' ? '«' : '»';
            i += 2;
        } else if (body.startsWith('---', i) || body.startsWith('--', i)) {
            const dashes = body.startsWith('---', i) ? 3 : 2;
            leaf += dashes === 3 ? '—' : '–';
            i += dashes;
        } else {
            leaf += c;
            ++i;
        }
    }
    cut();
    return leaves;
}

// ---- The window's rich text ----

const Entities = { lt: '<', gt: '>', amp: '&', quot: '"', '#39': "'", nbsp: ' ' };
const VoidTags = new Set(['br', 'img', 'hr', 'meta']);

// The rich text as a tree of {tag, attributes, children} and strings.
function richTextTree(html) {
    const root = { tag: '', attributes: '', children: [] };
    const open = [root];
    const tags = /<(\/?)([a-z0-9]+)([^>]*)>/g;
    let at = 0;
    const text = (piece) => {
        if (piece !== '') open.at(-1).children.push(piece.replace(/&(lt|gt|amp|quot|#39|nbsp);/g, (_, n) => Entities[n]));
    };
    for (let found; (found = tags.exec(html)) !== null;) {
        text(html.slice(at, found.index));
        at = tags.lastIndex;
        const [, closing, tag, attributes] = found;
        if (closing) {
            while (open.length > 1 && open.pop().tag !== tag);
        } else {
            const element = { tag, attributes, children: [] };
            open.at(-1).children.push(element);
            if (!VoidTags.has(tag)) open.push(element);
        }
    }
    text(html.slice(at));
    return root;
}

// A cell of a matrix's bracket: a rule and nothing else.
const isBracket = (cell) => cell.tag === 'td' && / width="4"/.test(cell.attributes) && cell.children.length === 0;

// The leaves of the rich text: the text between any two tags, the notes beside
// a matrix's rows read after its entries (as the other faces set them, in a
// column of their own); the words that say the colour of a wrong entry, and
// the figures (images), left out.
export function richTextLeaves(html) {
    const leaves = [];
    const walk = (node) => {
        if (typeof node === 'string') {
            if (node.trim() !== '') leaves.push(node);
            return;
        }
        if (node.tag === 'p' && typeof node.children[0] === 'string' && node.children[0].startsWith('Неверно: ')) return;
        const rows = node.tag === 'table' ? node.children.filter((c) => c.tag === 'tr') : [];
        const notes = [];
        if (rows.length > 0 && rows.every((row) => row.children.some(isBracket))) {
            // A matrix: the cells after its right bracket are its notes.
            for (const row of rows) {
                const cells = row.children.filter((c) => typeof c !== 'string');
                const last = cells.length - 1 - [...cells].reverse().findIndex(isBracket);
                cells.slice(0, last).forEach(walk);
                notes.push(...cells.slice(last + 1));
            }
            notes.forEach(walk);
            return;
        }
        node.children.forEach(walk);
    };
    walk(richTextTree(html));
    return leaves;
}

// ---- The page (run in the page: no imports there) ----

// The leaves of an element of the page's typeset view: the text of every
// element that holds text alone; phantoms, figures and what only a screen
// reader is told left out.
export function pageLeaves(root) {
    const leaves = [];
    const walk = (node) => {
        if (node.nodeType === 3) {
            if (node.textContent.trim() !== '') leaves.push(node.textContent);
            return;
        }
        if (node.nodeType !== 1) return;
        const tag = node.localName;
        if (tag === 'mphantom' || tag === 'svg' || tag === 'annotation' || node.classList.contains('tv-said')) return;
        // A vector's arrow is part of its symbol, as the LaTeX's \vec is.
        if (tag === 'mover' && node.getAttribute('accent') === 'true') {
            walk(node.firstElementChild);
            return;
        }
        for (const child of node.childNodes) walk(child);
    };
    walk(root);
    return leaves;
}

// ---- Comparing ----

// Where two sequences of atoms part, with a few atoms around it; null when they are the same.
export function firstDifference(a, b) {
    let i = 0;
    while (i < a.length && i < b.length && a[i] === b[i]) ++i;
    if (i === a.length && i === b.length) return null;
    const around = (atoms) => atoms.slice(Math.max(0, i - 6), i + 6).join(' ');
    return `atom ${i} of ${a.length}/${b.length}: «${around(a)}» against «${around(b)}»`;
}

// The transcripts of the commands (a folder a command), as tasks: the
// arguments with the mode and the separator, the entry. Transcripts that
// name another locale or a file are tavrix-cli's own, not a face's.
export function transcriptTasks(dir, readdirSync, readFileSync) {
    const tasks = [];
    const seen = new Set();
    for (const command of readdirSync(dir).sort()) {
        if (command === 'cli') continue;
        for (const file of readdirSync(`${dir}/${command}`).filter((f) => f.endsWith('.t')).sort()) {
            const lines = readFileSync(`${dir}/${command}/${file}`, 'utf8').split('\n');
            if (lines.some((line) => line.startsWith('locale:'))) continue;
            const args = lines.find((line) => line.startsWith('args:')).slice(5).trim().split(/\s+/);
            if (args.includes('@STDIN@') || args.at(-1) !== command) continue;
            const entry = lines.slice(lines.indexOf('stdin:') + 1, lines.indexOf('stdout:')).join('\n');
            const separator = args.includes('--separator') ? args[args.indexOf('--separator') + 1] : '.';
            const task = { name: `${command}/${file}`, command, mode: args.includes('--numbers') ? 'numbers' : 'fractions',
                separator, entry };
            // A task once, though its transcripts pin several formats of it.
            const key = JSON.stringify([command, task.mode, separator, entry]);
            if (seen.has(key)) continue;
            seen.add(key);
            tasks.push(task);
        }
    }
    return tasks;
}
