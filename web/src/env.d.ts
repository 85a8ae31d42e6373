// The emscripten glue of the module has no type declarations of its own.
declare module '@module/tavrix.mjs' {
    const createTavrix: (options: object) => Promise<unknown>;
    export default createTavrix;
}
declare module '@module/tavrix-full.mjs' {
    const createTavrix: (options: object) => Promise<unknown>;
    export default createTavrix;
}
