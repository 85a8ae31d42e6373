# The golden LaTeX of det in numbers: written by tools/golden-transcripts.py.
args: --numbers --separator . --format latex det
stdin:
1,2
3,4
stdout:
\documentclass[12pt]{article}
\usepackage{cmap}
\usepackage[T2A]{fontenc}
\usepackage[utf8]{inputenc}
\usepackage[russian]{babel}
\usepackage{textcomp}
\usepackage[fleqn]{amsmath}
\setlength{\mathindent}{1em}
\setlength{\parindent}{0pt}
\allowdisplaybreaks
\newcommand{\wordbreak}{\hspace{0pt plus 1fil}\allowbreak\hspace{0pt plus -1fil}}
\begin{document}
\section*{Задание 1. Определитель}
\[
\left(\begin{array}{rr}
1 & 2 \\
3 & 4
\end{array}\right)
\]
\medskip

\[
\left|\begin{array}{rr}
1.00 & 2.00 \\
3.00 & 4.00
\end{array}\right|
\]
\[ \Delta =1.00\cdot 4.00-3.00\cdot 2.00=-2.00 \]
\end{document}
stderr:
status: 0
