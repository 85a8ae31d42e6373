// The LaTeX and the window's rich text of every transcript's task carry the
// same values, symbols, relations, signs and words (faces.mjs), so that
// neither face drops or adds a step; the page's MathML is held against the
// LaTeX by web/tests/faces.test.mjs.
//     node tests/renderings/check-faces.mjs TAVRIX_CLI TAVRIX_RICH_TEXT TRANSCRIPT_DIR
// Exits with status 1 when a face differs.
import { spawnSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { atomsOfLeaves, firstDifference, latexLeaves, richTextLeaves, transcriptTasks } from './faces.mjs';

const [cli, richText, dir] = process.argv.slice(2);

function run(program, task, extra) {
    const args = [`--${task.mode}`, '--separator', task.separator, ...extra, task.command];
    const done = spawnSync(program, args, { input: Buffer.from(task.entry, 'utf8'), maxBuffer: 256 << 20,
        env: { ...process.env, LC_ALL: 'C' } });
    if (done.status !== 0 && done.status !== 1) throw new Error(`${program} ${args.join(' ')}: status ${done.status}`);
    return done.stdout.toString('utf8');
}

const tasks = transcriptTasks(dir, readdirSync, readFileSync);
const failures = [];
let atoms = 0;
for (const task of tasks) {
    const latex = atomsOfLeaves(latexLeaves(run(cli, task, ['--format', 'latex'])));
    const rich = atomsOfLeaves(richTextLeaves(run(richText, task, [])));
    atoms += latex.length;
    const difference = firstDifference(latex, rich);
    if (difference !== null) failures.push(`${task.name}: the LaTeX and the rich text part at ${difference}`);
}
for (const failure of failures) console.log('FAIL ' + failure);
// Every command's transcripts, and enough of them that a reader that lost its way shows.
if (tasks.length < 300 || atoms < 50 * tasks.length) failures.push(`only ${tasks.length} tasks, ${atoms} atoms`);
console.log(`${tasks.length} tasks, ${atoms} atoms, ${failures.length} failures`);
process.exit(failures.length === 0 ? 0 : 1);
