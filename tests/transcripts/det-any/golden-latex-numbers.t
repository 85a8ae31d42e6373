# The golden LaTeX of det-any in numbers: written by tools/golden-transcripts.py.
args: --numbers --separator . --format latex det-any
stdin:
0,2,1
1,1,1
2,1,3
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
\section*{Задание 1. Определитель любого порядка}
\[
\left(\begin{array}{rrr}
0 & 2 & 1 \\
1 & 1 & 1 \\
2 & 1 & 3
\end{array}\right)
\]
\medskip

\[ \text{стр.}\,1 \leftrightarrow \text{стр.}\,2 \]
\[
\mathrel{\phantom{=}}\phantom{-}\quad
\left|\begin{array}{rrr}
1.00 & 1.00 & 1.00 \\
0.00 & 2.00 & 1.00 \\
2.00 & 1.00 & 3.00
\end{array}\right|
\]
\[
\mathrel{=}\phantom{-}\quad
\left|\begin{array}{rrr}
1.00 & 1.00 & 1.00 \\
0.00 & 2.00 & 1.00 \\
2.00 & 1.00 & 3.00
\end{array}\right|
\begin{array}{l}
 \\
 \\
+\,\text{стр.}\,1\cdot\left(-2\right)
\end{array}
\]
\[
\mathrel{=}\phantom{-}\quad
\left|\begin{array}{rrr}
1.00 & 1.00 & 1.00 \\
0.00 & 2.00 & 1.00 \\
0.00 & -1.00 & 1.00
\end{array}\right|
\begin{array}{l}
 \\
 \\
+\,\text{стр.}\,2\cdot0.5
\end{array}
\]
\[
\mathrel{=}\phantom{-}\quad
\left|\begin{array}{rrr}
1.00 & 1.00 & 1.00 \\
0.00 & 2.00 & 1.00 \\
0.00 & 0.00 & 1.50
\end{array}\right|
\]
\[ \Delta =-1\cdot 2\cdot 1.5=-3 \]
\end{document}
stderr:
status: 0
