// The page's scripts, its service worker and its tools, checked by Debian's ESLint 6 (`npm run
// lint`): the recommended rules and a few of the house's.
module.exports = {
  root: true,
  extends: 'eslint:recommended',
  // Debian's ESLint parses with a newer espree than its own, which reads ES2022.
  parserOptions: { ecmaVersion: 2022, sourceType: 'module' },
  env: { browser: true, es6: true },
  globals: { globalThis: 'readonly' },
  rules: {
    eqeqeq: 'error',
    'no-var': 'error',
    'prefer-const': 'error',
    // ESLint 6 reports any assignment after an await, even to a property no other task
    // touches; later versions left it out of the recommended rules for that.
    'require-atomic-updates': 'off',
  },
  overrides: [
    {
      // The service worker is a classic script, to which scripts/web prepends the site's
      // files; its cache's name may reuse the name of the Cache interface.
      files: ['page/sw.js'],
      parserOptions: { sourceType: 'script' },
      env: { browser: false, serviceworker: true },
      rules: { 'no-redeclare': ['error', { builtinGlobals: false }] },
    },
    { files: ['tools/*.mjs'], env: { browser: false, node: true } },
  ],
};
