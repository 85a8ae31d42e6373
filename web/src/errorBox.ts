// The modal boxes of the page: the error box of a failed command or a refused
// link, the About box and the help.
const errorBox = document.getElementById('error-box') as HTMLDialogElement;
const errorText = document.getElementById('error-text') as HTMLParagraphElement;

// The text may quote the user's entry: it is set as text, never as markup.
export function showErrorBox(text: string): void {
    errorText.textContent = text;
    if (!errorBox.open) errorBox.showModal();
}

export function showBox(id: string): void {
    const box = document.getElementById(id) as HTMLDialogElement;
    if (!box.open) box.showModal();
}
